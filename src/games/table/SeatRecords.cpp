#include "games/table/SeatRecords.h"

namespace games {

namespace {

double Amount(const Message& message, int index) {
    return index < 0 || index >= message.Count() ? 0 : CheckedAmount(message.GetNumber(index));
}

int IndexIn(const protocol::Layout& layout, int formIndex, std::string_view field) {
    const protocol::Layout::Form& form = layout.FormAt(formIndex);
    for (int index = 0; index < form.head; ++index)
        if (layout.FieldAt(form, index).name == field)
            return index;
    return -1;
}

// A place that the table has, or none (0) where `none` allows it, which a room may send as any number
// below 1.
int CheckedPlace(const SeatRing& seats, const Message& m, int index, bool none) {
    if (index < 0)
        return 0;
    if (none && m.GetInt(index) <= 0 && !seats.IsPlace(m.GetInt(index)))
        return 0;
    return seats.ReadPlace(m, index);
}

} // namespace

SeatFields::SeatFields(const protocol::MessageSpec& spec) : spec(spec) {
    const protocol::Layout& layout = spec.layout;
    const auto at = [&](std::string_view field) { return layout.IndexOf(field); };
    sit = at("seat");
    place = at("place");
    placeLeft = at("place left");
    placeTaken = at("place taken");
    done = at("done");
    tableId = at("id");
    connectId = at("conId");
    name = at("name");
    inHand = at("stack after") >= 0 ? at("stack after") : at("stack") >= 0 ? at("stack") : at("chips here");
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
    isAnswer = layout.FormCount() == 2 && layout.FieldAt(form, 0).kind == protocol::Kind::True;
    if (isAnswer) {
        reason = IndexIn(layout, 1, "reason");
        error = IndexIn(layout, 1, "error");
        refusedInHand = IndexIn(layout, 1, "stack");
        refusedConnectId = IndexIn(layout, 1, "conId");
        refusalShown = IndexIn(layout, 1, "in a game");
    }
    if ((sit < 0 && place < 0) || connectId < 0)
        throw std::logic_error(std::string(spec.type) + " names no seat, place or conId");
}

// Every value that may be refused is read before any record is built: GCC 12 destroys the strings of an
// aggregate twice when a later initializer throws.
Occupant SeatFields::ReadOccupant(const Message& m, int at) const {
    Occupant occupant;
    occupant.inHand = inHand < 0 ? 0 : Amount(m, at + inHand);
    occupant.vip = vip >= 0 && (vipIsBool ? m.GetBool(at + vip) : m.GetInt(at + vip) > 0);
    occupant.level = level < 0 ? 0 : m.GetInt(at + level);
    occupant.avatar = avatar < 0 ? 0 : m.GetInt(at + avatar);
    occupant.connectId = m.GetString(at + connectId);
    if (name >= 0)
        occupant.firstname = m.GetString(at + name);
    return occupant;
}

bool SeatFields::IsRefusal(const Message& m) const {
    if (done >= 0)
        return !m.GetBool(done);
    return isAnswer && !m.GetBool(0);
}

Refusal SeatFields::ReadRefusal(const Message& m) const {
    const bool own = done >= 0;
    Refusal refusal;
    if (!own && error >= 0)
        refusal.error = m.GetInt(error);
    if (own ? inHand >= 0 : refusedInHand >= 0)
        refusal.inHand = Amount(m, own ? inHand : refusedInHand);
    if (!own && refusalShown >= 0 && refusalShown < m.Count())
        refusal.shown = m.GetBool(refusalShown);
    if (!own && reason >= 0 && reason < m.Count())
        refusal.reason = m.GetString(reason);
    if (const int id = own ? connectId : refusedConnectId; id >= 0)
        refusal.connectId = m.GetString(id);
    return refusal;
}

Seating SeatFields::ReadSeating(const SeatRing& seats, const Message& m) const {
    Seating seating;
    seating.placeLeft = CheckedPlace(seats, m, placeLeft, true);
    seating.balance = balance < 0 ? 0 : Amount(m, balance);
    seating.seat = ReadSeat(seats, m);
    return seating;
}

Standing SeatFields::ReadStanding(const SeatRing& seats, const Message& m) const {
    Standing standing;
    standing.departure.sit = seats.ReadSeat(m, sit);
    standing.departure.balance = balance < 0 ? 0 : Amount(m, balance);
    standing.placeTaken = CheckedPlace(seats, m, placeTaken, true);
    standing.avatar = avatar < 0 ? 0 : m.GetInt(avatar);
    standing.departure.connectId = m.GetString(connectId);
    if (name >= 0)
        standing.departure.name = m.GetString(name);
    return standing;
}

Entering SeatFields::ReadEntering(const SeatRing& seats, const Message& m) const {
    Entering entering;
    entering.placeLeft = CheckedPlace(seats, m, placeLeft, true);
    entering.member.sit = CheckedPlace(seats, m, place, false);
    entering.member.occupant = ReadOccupant(m, 0);
    return entering;
}

Departure SeatFields::ReadLeaving(const SeatRing& seats, const Message& m) const {
    Departure leaving;
    leaving.sit = CheckedPlace(seats, m, place >= 0 ? place : sit, true);
    leaving.connectId = m.GetString(connectId);
    return leaving;
}

SeatChips SeatFields::ReadChips(const SeatRing& seats, const Message& m) const {
    SeatChips chips;
    chips.sit = seats.ReadSeat(m, sit);
    chips.inHand = Amount(m, inHand);
    chips.amount = Amount(m, amount);
    chips.balance = Amount(m, balance);
    chips.connectId = m.GetString(connectId);
    return chips;
}

std::vector<SeatRecord> SeatFields::ReadMembers(const SeatRing& seats, const Message& m) const {
    std::vector<SeatRecord> records;
    const int at = place >= 0 ? place : sit;
    for (int first = head; record > 0 && first < m.Count(); first += record) {
        SeatRecord member;
        member.sit = CheckedPlace(seats, m, first + at, false);
        member.tableId = tableId < 0 ? 0 : m.GetInt(first + tableId);
        member.occupant = ReadOccupant(m, first);
        records.push_back(std::move(member));
    }
    return records;
}

SeatRecord SeatFields::ReadSeat(const SeatRing& seats, const Message& m, int at) const {
    SeatRecord seat;
    seat.sit = seats.ReadSeat(m, at + sit);
    seat.hasTurn = hasTurn >= 0 && m.GetBool(at + hasTurn);
    seat.tableId = tableId < 0 ? 0 : m.GetInt(at + tableId);
    seat.occupant = ReadOccupant(m, at);
    return seat;
}

std::vector<SeatRecord> SeatFields::ReadSeats(const SeatRing& seats, const Message& m) const {
    std::vector<SeatRecord> records;
    for (int at = head; record > 0 && at < m.Count(); at += record)
        records.push_back(ReadSeat(seats, m, at));
    return records;
}

Departure SeatFields::ReadDeparture(const Message& m) const {
    Departure departure;
    departure.sit = m.GetInt(sit);
    departure.inHand = Amount(m, inHand);
    departure.balance = Amount(m, balance);
    departure.offerBuyIn = offerBuyIn >= 0 && m.GetBool(offerBuyIn);
    departure.connectId = m.GetString(connectId);
    if (name >= 0)
        departure.name = m.GetString(name);
    return departure;
}

Rebuy SeatFields::ReadRebuy(const SeatRing& seats, const Message& m) const {
    Rebuy rebuy;
    rebuy.sit = seats.ReadSeat(m, sit);
    rebuy.amount = Amount(m, amount);
    rebuy.inHandBefore = Amount(m, inHandBefore);
    rebuy.inHand = Amount(m, inHand);
    rebuy.balance = Amount(m, balance);
    rebuy.connectId = m.GetString(connectId);
    if (name >= 0)
        rebuy.name = m.GetString(name);
    return rebuy;
}

} // namespace games
