/*
 * Runs the parts of a house-banked table that lie outside the round: its set-up, its places and
 * the chips that go back to accounts. The constructor ties each incoming message to a handler, and
 * a state request both gives the asker a guest place and describes the whole table to them. Seats
 * and guest places share one numbering, so that a bet needs only a place number to name its
 * bettor. The house's bank gets its starting value here, is shown in each state message, and then
 * moves with the round's results.
 */
#include "service/tables/BaccaratRoom.h"

#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Common.h"

namespace service {
namespace {

namespace wire = protocol::baccarat;

// Seats use the numbers 1 to 7, so guests begin at 8 and one number never means both a seat and a
// guest place. The round's bets and payouts are looked up by that number alone.
constexpr int FirstGuestPlace = 8;
constexpr int LastGuestPlace = 44;
constexpr int ChipUnitsPerBuyIn = 10;
// What the house shows in its bank before its first round, in largest buy-ins.
constexpr int HouseBuyIns = 100;

// One player is enough to start, since everybody bets against the house and nobody needs an
// opponent.
TableStyle BaccaratStyle() {
    return {.game = EnumGameType::Baccarat,
            .seats = {7, 1, 6, 2, 5, 3, 4},
            .company = 3,
            .fewestPlayers = 1,
            .guestPlaces = {FirstGuestPlace, LastGuestPlace},
            .buyMaxFactor = 10,
            .cashier = true,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

} // namespace

// The setup has been moved into the base by the time the body runs, so the bank is worked out from
// terms: a largest buy-in of 10,000 shows a bank of 1,000,000.
BaccaratRoom::BaccaratRoom(RoomSetup setup) : PlacesRoom(std::move(setup), BaccaratStyle()) {
    houseBank = terms.buyMax * HouseBuyIns;
    // Only the first handler can place a bet, and the other two just answer with a refusal. The
    // last takes a Member because there is no Seat to read a stack or a number from.
    OnPlacedAction(
        wire::PlaceBet, [this](Seat& place, const Fields& message) { Bet(place, message); },
        [this](Seat& place, const Fields& message) { RefuseBet(place, message); },
        [this](Member& member, const Fields& message) { RefuseBet(member, message); });
    OnSeated(protocol::common::Stand, [this](Seat& seat, const Fields&) { Stand(seat); });
    On(wire::Buy,
       [this](Member& member, const Fields& message) { BuyFromBoard(member, message, FreeSeat()); });
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
    On(wire::CashOut, [this](Member& member, const Fields& message) { CashOutPart(member, message); });
}

// The chip values follow from the smallest buy-in: one of 1,000 gives BaccaratChips a unit of 100.
BaccaratStakes BaccaratRoom::Stakes() const {
    return {BaccaratChips(terms.buyMin / ChipUnitsPerBuyIn)};
}

// Every member is given a place to watch from as they come, seated or not, and keeps it while in the room.
void BaccaratRoom::SendState(Member& member) {
    // The lookup of an existing place comes first, so a repeated state request does not announce
    // the member again. A seated member is given a guest place too, but without the announcement.
    // If no place can be given, the state is still sent.
    const bool seated = SeatOf(member.connectId) != nullptr;
    if (!guestPlaces->PlaceOf(member.connectId))
        if (const Seat* place = guestPlaces->For(member); place && !seated)
            Broadcast(Build<wire::Entered>("place"_f = place->number, "id"_f = member.Id(),
                                           "conId"_f = member.connectId, "name"_f = member.firstname,
                                           "avatar"_f = member.avatar, "VIP"_f = int(place->vip),
                                           "level"_f = place->level, "chips here"_f = 0.0),
                      &member);

    // A guest bets with what they could bring of their balance.
    const Seat* own = SeatOf(member.connectId);
    // For a member without a seat the balance is capped at the largest buy-in: with a cap of
    // 2,000, a balance of 500 shows 500 and one of 9,000 shows 2,000.
    const double balance = context.accounts.Balance(member.connectId, terms.currency);
    Message state = Begin<wire::State>("version"_f = ServerVersion, "own id"_f = member.Id(),
                                       "own chips here"_f = own ? double(StackOf(*own))
                                                                : std::min(balance, double(terms.buyMax)),
                                       "own balance"_f = balance, "dealer's place"_f = HousePlace,
                                       "house's bank"_f = double(houseBank), 0.0);
    for (const auto& [number, seat] : seats)
        AddRecord<wire::State>(state, "place"_f = number, "id"_f = seat.id, "avatar"_f = seat.avatar,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "chips here"_f = double(StackOf(seat)));
    // Seated players can hold a guest place as well, and were listed with the seats above, so they
    // are skipped here to appear once. A place whose holder is no longer in the room is skipped
    // too.
    for (const auto& [number, guest] : guestPlaces->All())
        if (!SeatOf(guest.connectId) && FindMember(guest.connectId))
            AddRecord<wire::State>(state, "place"_f = number, "id"_f = guest.id, "avatar"_f = guest.avatar,
                                   "conId"_f = guest.connectId, "name"_f = guest.firstname,
                                   "VIP"_f = guest.vip, "level"_f = guest.level, "chips here"_f = 0.0);
    member.Send(state);
}

Message BaccaratRoom::RefusedMessage(BuyRefusal reason, double) const {
    return Build<wire::Sat>(false, "reason"_f = ReasonFor(reason));
}

void BaccaratRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                "experience"_f = seat.award.experience);
}

// The guest place is secured before the seat is given up, and the call is made for that effect
// alone. Somebody who is no longer in the room gets none.
void BaccaratRoom::Stand(Seat& seat) {
    if (Member* member = FindMember(seat.connectId))
        guestPlaces->For(*member);
    StandUp(seat);
}

// A member without a seat gets no answer. SeatOf gives a read-only seat, so the one to change is
// fetched again by its number. A refusal goes to the member alone, while a success is broadcast
// with the balance read after the cash-out.
void BaccaratRoom::CashOutPart(Member& member, const protocol::Fields& message) {
    const Seat* found = SeatOf(member.connectId);
    if (!found)
        return;
    Seat& seat = seats.at(found->number);
    if (!cashier->CashOutSome(seat, message.Double("amount")))
        return member.Send(Build<wire::CashedOut>(false, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                                  "stack"_f = double(StackOf(seat))));
    Broadcast(Build<wire::CashedOut>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                     "stack"_f = double(seat.stack), "amount"_f = message.Double("amount"),
                                     "balance"_f = context.accounts.Balance(seat.connectId, terms.currency)));
}

void RegisterBaccaratRoom(Rooms& rooms) {
    rooms.Register<BaccaratRoom>(BaccaratRoom::TypeName);
}

} // namespace service
