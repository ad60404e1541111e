/*
 * Runs a table where people bet from numbered seats or from guest places, on top of what
 * PlacesRoom provides. The constructor ties incoming messages to handlers: bets, buying in, asking
 * for the state and cashing out. Asking for the state can also hand the sender a guest place, so
 * it changes the room as well as describing it. Seats and guest places are kept apart, and the
 * code here looks for a seat first.
 */
#include "service/tables/BDaduRoom.h"

namespace service {
namespace {

namespace wire = protocol::bdadu;

constexpr int RebuySeconds = 10;

TableStyle BDaduStyle() {
    // The order of the seats matters: a buyer gets the first free number in this list.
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
    OnPlacedAction(
        wire::PlaceBet, [this](Seat& place, const Fields& message) { Bet(place, message); },
        [this](Seat& place, const Fields&) { SendTo(place, Build<wire::Bet>(false)); },
        [](Member& member, const Fields&) { member.Send(Build<wire::Bet>(false)); });
    On(wire::Buy, [this](Member& member, const Fields& message) {
        // The buyer does not choose the seat. With 3 and 4 taken the result is 2; with all six
        // taken it is 0, which is no seat's number.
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

// A guest's chips are the stake kept by guestPlaces until the guest is in a round; from then on,
// and for seated players, StackOf counts.
double BDaduRoom::InHand(const Seat& place) const {
    return double(place.guest && !place.inRound ? guestPlaces->Stake(place) : StackOf(place));
}

// A newcomer without a seat is given a place to watch and bet from, which the others learn of.
void BDaduRoom::SendState(Member& member) {
    const Seat* seated = SeatOf(member.connectId);
    // Must be worked out before For is called, since that may give the member a place and PlaceOf
    // would then find it.
    const bool isNew = !seated && !guestPlaces->PlaceOf(member.connectId);
    const Seat* guest = seated ? nullptr : guestPlaces->For(member);
    if (isNew && guest)
        Broadcast(Build<wire::Entered>("place"_f = guest->number, "id"_f = guest->id,
                                       "conId"_f = guest->connectId, "name"_f = guest->firstname,
                                       "avatar"_f = guest->avatar, "VIP"_f = int(guest->vip),
                                       "level"_f = guest->level, "chips here"_f = InHand(*guest)),
                  &member);

    // Stays null for a member with neither seat nor guest place, who is then told of 0 chips but
    // still gets the balance and the whole table.
    const Seat* own = seated ? seated : guest;
    Message state = Begin<wire::State>(
        "version"_f = ServerVersion, "own id"_f = member.Id(), "own chips here"_f = own ? InHand(*own) : 0.0,
        "own balance"_f = context.accounts.Balance(member.connectId, terms.currency));
    for (const auto& [number, seat] : seats)
        AddRecord<wire::State>(state, "place"_f = number, "id"_f = seat.id, "avatar"_f = seat.avatar,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "chips here"_f = InHand(seat));
    // A guest place can still be listed after its holder has left or sat down. Skipping those
    // keeps absent people out and shows someone who moved to a seat once, under the seat's number.
    for (const auto& [number, place] : guestPlaces->All())
        if (FindMember(place.connectId) && !SeatOf(place.connectId))
            AddRecord<wire::State>(state, "place"_f = number, "id"_f = place.id, "avatar"_f = place.avatar,
                                   "conId"_f = place.connectId, "name"_f = place.firstname,
                                   "VIP"_f = place.vip, "level"_f = place.level,
                                   "chips here"_f = InHand(place));
    member.Send(state);
}

// A refused purchase is answered with the seating message marked as failed; the number passed
// along is not used.
Message BDaduRoom::RefusedMessage(BuyRefusal reason, double) const {
    return Build<wire::Sat>(false, "reason"_f = ReasonFor(reason));
}

void BDaduRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                "experience"_f = seat.award.experience);
}

void BDaduRoom::CashOutPart(Member& member, const protocol::Fields& message) {
    // Guests and strangers get no answer at all, as only a seat can be cashed out in part.
    const Seat* found = SeatOf(member.connectId);
    if (!found)
        return;
    // SeatOf gives a const pointer, so the seat is fetched again by its number to be changed.
    Seat& seat = seats.at(found->number);
    const double amount = message.Double("amount");
    // Read before the attempt and used for the refusal alone. After a success the balance is asked
    // for anew, so that it includes the amount just paid out.
    const double balance = context.accounts.Balance(seat.connectId, terms.currency);
    // A refusal goes to the asker only, with amount 0 and the current stack. A success goes to the
    // room, since the others see the stack shrink.
    if (!cashier->CashOutSome(seat, amount))
        return member.Send(Build<wire::CashedOut>(
            "done"_f = false, "seat"_f = seat.number, "conId"_f = seat.connectId,
            "stack"_f = double(StackOf(seat)), "amount"_f = 0.0, "balance"_f = balance));
    Broadcast(Build<wire::CashedOut>("done"_f = true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                     "stack"_f = double(seat.stack), "amount"_f = amount,
                                     "balance"_f = context.accounts.Balance(seat.connectId, terms.currency)));
}

// Makes the room type known to rooms under its TypeName.
void RegisterBDaduRoom(Rooms& rooms) {
    rooms.Register<BDaduRoom>(BDaduRoom::TypeName);
}

} // namespace service
