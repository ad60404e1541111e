#include "service/tables/BDaduRoom.h"

namespace service {
namespace {

namespace wire = protocol::bdadu;

constexpr int RebuySeconds = 10;

TableStyle BDaduStyle() {
    return {.game = EnumGameType::BDadu,
            .seats = {3, 4, 2, 5, 1, 6},
            .company = 3,
            .fewestPlayers = 1,
            .guestPlaces = {7, 45},
            .buyMaxFactor = 10,
            .rebuySeconds = RebuySeconds,
            .cashier = true,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

} // namespace

BDaduRoom::BDaduRoom(RoomSetup setup) : PlacesRoom(std::move(setup), BDaduStyle()) {
    // Whoever has no place to bet from, since every one is taken, is refused.
    OnPlaced(
        wire::PlaceBet, [this](Seat& place, const Fields& message) { Bet(place, message); },
        [](Member& member, const Fields&) { member.Send(Build(wire::Bet, false)); });
    On(wire::Buy, [this](Member& member, const Fields& message) {
        const auto free =
            std::ranges::find_if(style.seats, [this](int number) { return !seats.contains(number); });
        BuyFromBoard(member, message, free != style.seats.end() ? *free : 0);
    });
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
    On(wire::CashOut, [this](Member& member, const Fields& message) { CashOutPart(member, message); });
}

BDaduStakes BDaduRoom::Stakes() const {
    return BDaduStakesOf(terms.buyMin);
}

double BDaduRoom::InHand(const Seat& place) const {
    return double(place.guest && !place.inRound ? guestPlaces->Stake(place) : StackOf(place));
}

// A newcomer without a seat is given a place to watch and bet from, which the others learn of.
void BDaduRoom::SendState(Member& member) {
    const Seat* seated = SeatOf(member.connectId);
    const bool isNew = !seated && !guestPlaces->PlaceOf(member.connectId);
    const Seat* guest = seated ? nullptr : guestPlaces->For(member);
    if (isNew && guest)
        Broadcast(Build(wire::Entered, guest->number, guest->id, guest->connectId, guest->firstname,
                        guest->avatar, int(guest->vip), guest->level, InHand(*guest)),
                  &member);

    const Seat* own = seated ? seated : guest;
    Message state = Begin(wire::State);
    state.Add(ServerVersion, member.Id(), own ? InHand(*own) : 0.0,
              context.accounts.Balance(member.connectId, terms.currency));
    for (const auto& [number, seat] : seats)
        state.Add(number, seat.id, seat.avatar, seat.connectId, seat.firstname, seat.vip, seat.level,
                  InHand(seat));
    for (const auto& [number, place] : guestPlaces->All())
        if (FindMember(place.connectId) && !SeatOf(place.connectId))
            state.Add(number, place.id, place.avatar, place.connectId, place.firstname, place.vip,
                      place.level, InHand(place));
    Conform(wire::State, state);
    member.Send(state);
}

Message BDaduRoom::RefusedMessage(BuyRefusal reason, double) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build(wire::Sat, false, QString("That seat is taken"));
    case BuyRefusal::NotVip: return Build(wire::Sat, false, QString("This table is for VIP members"));
    case BuyRefusal::NotEnough: return Build(wire::Sat, false, QString("You do not have enough chips"));
    default: return Build(wire::Sat, false, QString("That amount cannot be bought in here"));
    }
}

void BDaduRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    message.Add(seat.number, seat.connectId, seat.award.experience);
}

void BDaduRoom::CashOutPart(Member& member, const protocol::Fields& message) {
    const Seat* found = SeatOf(member.connectId);
    if (!found)
        return;
    Seat& seat = seats.at(found->number);
    const double amount = message.Double("amount");
    const double balance = context.accounts.Balance(seat.connectId, terms.currency);
    if (!cashier->CashOutSome(seat, amount))
        return member.Send(
            Build(wire::CashedOut, false, seat.number, seat.connectId, double(StackOf(seat)), 0.0, balance));
    Broadcast(Build(wire::CashedOut, true, seat.number, seat.connectId, double(seat.stack), amount,
                    context.accounts.Balance(seat.connectId, terms.currency)));
}

void RegisterBDaduRoom(Rooms& rooms) {
    rooms.Register<BDaduRoom>(BDaduRoom::TypeName);
}

} // namespace service
