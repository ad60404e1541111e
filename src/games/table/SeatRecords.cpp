#include "games/table/SeatRecords.h"

namespace games {

namespace {

double Amount(const Message& message, int index) {
    return index < 0 ? 0 : CheckedAmount(message.GetNumber(index));
}

} // namespace

SeatFields::SeatFields(const protocol::MessageSpec& spec) : spec(spec) {
    const protocol::Layout& layout = spec.layout;
    const auto at = [&](std::string_view field) { return layout.IndexOf(field); };
    sit = at("seat");
    connectId = at("conId");
    name = at("name");
    inHand = at("stack after") >= 0 ? at("stack after") : at("stack");
    vip = at("VIP");
    level = at("level");
    avatar = at("avatar");
    hasTurn = at("in the round");
    balance = at("balance");
    offerBuyIn = at("offer a buy-in");
    amount = at("amount");
    inHandBefore = at("stack before");
    const protocol::Layout::Form& form = layout.FormAt(0);
    head = form.head;
    record = form.record;
    vipIsBool =
        vip >= 0 && layout.KindAt(form, layout.InRecord("VIP") ? head + vip : vip) == protocol::Kind::Bool;
    if (sit < 0 || connectId < 0)
        throw std::logic_error(std::string(spec.type) + " names no seat or conId");
}

SeatRecord SeatFields::ReadSeat(const SeatRing& seats, const Message& m, int at) const {
    const Occupant occupant{.connectId = m.GetString(at + connectId),
                            .firstname = name < 0 ? QString() : m.GetString(at + name),
                            .inHand = inHand < 0 ? 0 : Amount(m, at + inHand),
                            .vip = vip >= 0 && (vipIsBool ? m.GetBool(at + vip) : m.GetInt(at + vip) > 0),
                            .level = level < 0 ? 0 : m.GetInt(at + level),
                            .avatar = avatar < 0 ? 0 : m.GetInt(at + avatar)};
    return {.sit = seats.ReadSeat(m, at + sit),
            .occupant = occupant,
            .hasTurn = hasTurn >= 0 && m.GetBool(at + hasTurn)};
}

std::vector<SeatRecord> SeatFields::ReadSeats(const SeatRing& seats, const Message& m) const {
    std::vector<SeatRecord> records;
    for (int at = head; record > 0 && at < m.Count(); at += record)
        records.push_back(ReadSeat(seats, m, at));
    return records;
}

Departure SeatFields::ReadDeparture(const Message& m) const {
    return {.sit = m.GetInt(sit),
            .connectId = m.GetString(connectId),
            .name = name < 0 ? QString() : m.GetString(name),
            .inHand = Amount(m, inHand),
            .balance = balance < m.Count() ? Amount(m, balance) : 0,
            .offerBuyIn = offerBuyIn >= 0 && m.GetBool(offerBuyIn)};
}

Rebuy SeatFields::ReadRebuy(const SeatRing& seats, const Message& m) const {
    return {.sit = seats.ReadSeat(m, sit),
            .connectId = m.GetString(connectId),
            .name = name < 0 ? QString() : m.GetString(name),
            .amount = Amount(m, amount),
            .inHandBefore = Amount(m, inHandBefore),
            .inHand = Amount(m, inHand),
            .balance = Amount(m, balance)};
}

} // namespace games
