// Taking a seat, refilling it and giving it up.

#include "service/tables/TableRoom.h"

#include <ranges>

namespace service {
namespace {

// Long enough for a newcomer's chips to land and the table to turn.
constexpr double SettleInSeconds = 2;

} // namespace

void TableRoom::Buy(Member& member, const protocol::Fields& message) {
    int number = message.Int("seat");
    const double amount = message.Double("amount");
    const double balance = Balance(member.connectId);
    const auto refuse = [&](BuyRefusal reason) { member.Send(RefusedMessage(reason, balance)); };

    // A computer player may have sat down there while the person was choosing an amount.
    if (seats.contains(number) && seats.at(number).computer)
        number = FreeSeat();
    if (SeatOf(member.connectId) || seats.contains(number) || !std::ranges::count(style.seats, number))
        return refuse(BuyRefusal::SeatTaken);
    // A guest's chips are on the table until the round ends, and one player has one stake at a table.
    const auto betting = [&](const auto& entry) {
        return entry.second.connectId == member.connectId && entry.second.inRound;
    };
    if (std::ranges::any_of(Guests(), betting) || HasChipsHeld(member.connectId))
        return refuse(BuyRefusal::SeatTaken);
    if (terms.NeedsVip() && !context.accounts.IsVip(member.connectId))
        return refuse(BuyRefusal::NotVip);
    if (!IsWholeChips(amount) || amount < double(terms.buyMin) || amount > double(terms.buyMax))
        return refuse(BuyRefusal::BadAmount);
    if (amount > balance)
        return refuse(BuyRefusal::NotEnough);

    SitDown(number, member, member.Id(), Chips(amount));
    StartSoon(SettleInSeconds);
}

void TableRoom::SitDown(int number, const Identity& identity, int id, Chips amount) {
    const QString& player = identity.connectId;
    context.stakes.BuyIn(Id(), player, terms.currency, double(amount));

    Seat& seat = seats[number];
    static_cast<Identity&>(seat) = identity;
    seat.number = number;
    seat.id = id;
    seat.arrival = ++totalPlayers;
    seat.level = context.accounts.Level(player);
    seat.vip = terms.NeedsVip() || context.accounts.IsVip(player);
    seat.stack = amount;
    if (IsComputer(player)) {
        seat.computer = Personality::Of(player.toStdString());
        context.computers.Seated(player);
    }
    Broadcast(JoinedMessage(seat));
    PublishData();
}

void TableRoom::OfferRebuy(Seat& seat) {
    if (Balance(seat.connectId) < double(terms.buyMin * style.rebuyBalanceFactor))
        return KickOut(seat);
    SendTo(seat, RebuyOfferMessage(seat));
    After(style.rebuySeconds, seat.rebuyOffer.emplace().Owner(), [this, &seat] { KickOut(seat); });
}

void TableRoom::AnswerRebuy(Seat& seat, const protocol::Fields& message) {
    const Chips amount = message.Bool("largest buy-in") ? terms.buyMax : terms.buyMin;
    if (!seat.rebuyOffer)
        return;
    if (const double balance = Balance(seat.connectId); balance < double(amount))
        return SendTo(seat, RefusedMessage(BuyRefusal::NotEnough, balance));
    seat.rebuyOffer.reset();
    Rebuy(seat, amount);
    StartSoon(SettleInSeconds);
}

void TableRoom::Rebuy(Seat& seat, Chips amount) {
    const double balance = context.stakes.BuyIn(Id(), seat.connectId, terms.currency, double(amount));
    seat.stack += amount;
    Broadcast(ReboughtMessage(seat, amount, balance));
    if (seat.rebuyOffer && seat.stack >= SmallestStack()) {
        seat.rebuyOffer.reset();
        StartSoon(SettleInSeconds);
    }
}

void TableRoom::StandUp(Seat& seat) {
    const double balance = CashOut(seat);
    Vacate(seat, LeftMessage(seat, balance));
}

void TableRoom::KickOut(Seat& seat) {
    const double balance = CashOut(seat);
    const Member* member = FindMember(seat.connectId);
    // They may well buy in again, and should not have to sit out a round for it.
    WaitForPeople();
    Vacate(seat, KickedMessage(seat, balance));
    if (member && balance < double(terms.buyMin))
        member->Send(Build<protocol::common::NoChips>());
}

// Gives the balance afterwards.
double TableRoom::CashOut(Seat& seat) {
    context.database.Transaction([&] {
        if (std::exchange(seat.inRound, false)) {
            const Chips dealt = seat.stack;
            const Departure departure = LeaveRound(seat.number);
            seat.stack = departure.taken;
            if (departure.held)
                held[seat.number] = {seat.connectId, dealt};
            // What the round has moved for the leaver and not yet stored lies in the table's pot; the others'
            // stakes already hold what they were shown.
            if (style.tablePot)
                AddToPot(dealt - seat.stack);
            else
                RestateStakes();
        }
        if (const auto kept = held.find(seat.number);
            kept != held.end() && kept->second.player == seat.connectId)
            context.accounts.Credit(seat.connectId, terms.currency, double(seat.stack));
        else
            context.stakes.CashOut(Id(), seat.connectId, double(seat.stack));
    });
    return Balance(seat.connectId);
}

bool TableRoom::HasChipsHeld(const QString& player) const {
    return std::ranges::count(held | std::views::values, player, &Held::player) > 0;
}

// A leaver takes more or less than their stake, so the others' must change with it, in case the round never
// ends: the chips in play go back to those who put them in, and what is left over is shared. What the house
// has won is in play too; what it has paid out in the round is its own, and never comes out of another
// seat's refund.
void TableRoom::RestateStakes() {
    std::map<QString, double> stakes;
    // What stored steps put in play is settled already.
    Chips inPlay = ChipsInPlay() - storedInPlay;
    const auto restate = [&](const QString& player, int number, Chips dealt) {
        const Chips stack = StackInRound(number);
        const Chips refund = std::max<Chips>(dealt - stack, 0);
        stakes[player] = double(stack + refund);
        inPlay -= refund;
    };
    for (const Seats* places : {&TakenSeats(), &Guests()})
        for (const auto& [number, seat] : *places)
            if (seat.inRound)
                restate(seat.connectId, number, seat.stack);
    for (const auto& [number, leaver] : held)
        restate(leaver.player, number, leaver.dealt);
    inPlay = std::max<Chips>(inPlay, 0);
    for (std::size_t index = 0; auto& [player, stake] : stakes)
        stake += double(ShareOf(inPlay, index++, stakes.size()));
    context.stakes.Settle(Id(), stakes);
}

void TableRoom::Vacate(Seat& seat, const Message& farewell) {
    const bool heldUpTheRound = seat.rebuyOffer.has_value();
    if (seat.computer)
        context.computers.Left(seat.connectId);
    seats.erase(int(seat.number));
    Broadcast(farewell);
    PublishData();
    if (heldUpTheRound)
        StartSoon(SettleInSeconds);
}

} // namespace service
