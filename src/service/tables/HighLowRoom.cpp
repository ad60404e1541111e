/*
 * Runs the High-Low table around its games: who sits, who watches, what a newcomer is shown and
 * how chips reach or leave a seat. The constructor ties the players' messages to their handlers,
 * and the base class calls the overrides for the messages that seats give rise to. The watchers
 * map remembers which places were announced, so that a departure can be announced with the same
 * number. The pot lives in the round while a game runs and in carriedPot between games.
 */
#include "service/tables/HighLowRoom.h"

#include <ranges>

namespace service {

namespace wire = protocol::highlow;
namespace {

constexpr int BlindsPerBuyIn = 20;
// Seats are numbered 1 to 7 and guest places 8 to 8 + 37 - 1 = 44, so the two ranges never overlap
// and one number is enough to tell where somebody is.
constexpr int FirstGuestPlace = 8;
constexpr int GuestPlaceCount = 37;
// Used both for the table's style and for the offer sent to the player, so that the time shown is
// the time set.
constexpr int RebuySeconds = 10;

TableStyle HighLowStyle() {
    return {.game = EnumGameType::HighLow,
            .seats = {7, 1, 6, 2, 5, 3, 4},
            .fewestPlayers = 1,
            .guestPlaces = {FirstGuestPlace, FirstGuestPlace + GuestPlaceCount - 1},
            .buyMaxFactor = 10,
            .rebuySeconds = RebuySeconds,
            .cashier = true,
            .tablePot = true,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

} // namespace

HighLowRoom::HighLowRoom(RoomSetup setup) : GameRoom(std::move(setup), HighLowStyle()) {
    // What the last game at this table left, before a restart too.
    carriedPot = StoredPot();
    OnAction(wire::Choose, [this](Seat& seat, const Fields& message) { Choose(seat, message); });
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
    On(wire::CashOut, [this](Member& member, const Fields& message) { CashOutPart(member, message); });
    // The common buy message goes to TopUp first, which passes it on to the usual Buy if the
    // sender has no seat.
    On(protocol::common::Buy, [this](Member& member, const Fields& message) { TopUp(member, message); });
}

// A smallest buy-in of 2000 makes a blind of 100. SmallestStack uses the same blind, so a change
// here also moves the least that a seat must hold.
HighLowStakes HighLowRoom::Stakes() const {
    return {.blind = terms.buyMin / BlindsPerBuyIn, .pot = carriedPot};
}

// The carried pot is set to 0 when a game begins and set again when it ends, so during a game the
// round's own pot has to be shown.
Chips HighLowRoom::PotShown() const {
    return round && !round->Finished() ? round->Pot() : carriedPot;
}

// A newcomer is given a place to watch from, which the others learn of.
void HighLowRoom::SendState(Member& member) {
    // Must be read before For is called, which gives the member a place and would make everybody
    // look known.
    const bool isNew = guestPlaces->PlaceOf(member.connectId) == 0;
    // When every place is taken, the newcomer is not announced but still receives the state below.
    if (const Seat* guest = guestPlaces->For(member); guest && isNew) {
        watchers[member.connectId] = guest->number;
        Broadcast(Build<wire::Entered>("place left"_f = 0, "place"_f = guest->number, "id"_f = member.Id(),
                                       "conId"_f = member.connectId, "name"_f = member.firstname,
                                       "avatar"_f = member.avatar, 0, 0),
                  &member);
    }

    Message state =
        Build<wire::State>("version"_f = ServerVersion, "own id"_f = member.Id(),
                           "balance"_f = context.accounts.Balance(member.connectId, terms.currency),
                           "pot"_f = double(PotShown()));
    for (const auto& [number, seat] : seats) {
        // A seat without a stake in front of it has no entry, which is shown as 0.
        const auto stake = stakesShown.find(number);
        AddRecord<wire::State>(state, "place"_f = number, "id"_f = seat.id, "avatar"_f = seat.avatar,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "stack"_f = double(StackOf(seat)),
                               "stake"_f = double(stake != stakesShown.end() ? stake->second : 0));
    }
    // A member who sits down keeps their guest place, so those with a seat are skipped here;
    // otherwise they would be listed twice.
    for (const auto& [number, guest] : guestPlaces->All())
        if (!SeatOf(guest.connectId))
            AddRecord<wire::State>(state, "place"_f = number, "id"_f = guest.id, "avatar"_f = guest.avatar,
                                   "conId"_f = guest.connectId, "name"_f = guest.firstname, "VIP"_f = false,
                                   "level"_f = guest.level, "stack"_f = 0.0, "stake"_f = 0.0);
    member.Send(state);
}

// Names the guest place that the player leaves empty by sitting down, or 0 if they had none.
Message HighLowRoom::JoinedMessage(const Seat& seat) const {
    return Build<wire::Sat>(true, "place left"_f = guestPlaces->PlaceOf(seat.connectId),
                            "seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                            "name"_f = seat.firstname, "avatar"_f = seat.avatar, "VIP"_f = int(seat.vip),
                            "level"_f = seat.level, "stack"_f = double(seat.stack),
                            "balance"_f = context.accounts.Balance(seat.connectId, terms.currency));
}

// Whoever stands up stays to watch, if they are still in the room.
Message HighLowRoom::LeftMessage(const Seat& seat, double balance) const {
    // The place is looked up only for somebody still in the room. For one who has gone it is 0, so
    // the table does not put them back among the watchers.
    const int place = FindMember(seat.connectId) ? guestPlaces->PlaceOf(seat.connectId) : 0;
    return Build<wire::Stood>(true, "place taken"_f = place, "seat"_f = seat.number, "id"_f = seat.id,
                              "conId"_f = seat.connectId, "avatar"_f = seat.avatar, "name"_f = seat.firstname,
                              "balance"_f = balance);
}

Message HighLowRoom::KickedMessage(const Seat& seat, double balance) const {
    return LeftMessage(seat, balance);
}

// Three reasons have messages of their own; the others share the refused form of the sitting
// message, with the reason as text.
Message HighLowRoom::RefusedMessage(BuyRefusal reason, double) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build<wire::NoSeat>();
    case BuyRefusal::NotVip: return Build<wire::NotVip>();
    case BuyRefusal::NotEnough: return Build<wire::NoChips>();
    default: return Build<wire::Sat>(false, "reason"_f = ReasonFor(reason));
    }
}

Message HighLowRoom::RebuyOfferMessage(const Seat&) const {
    return Build<wire::RebuyOffer>("seconds"_f = RebuySeconds);
}

Message HighLowRoom::ReboughtMessage(const Seat& seat, Chips, double balance) const {
    return Build<wire::Rebought>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                 "stack"_f = double(seat.stack), "balance"_f = balance);
}

void HighLowRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                "experience"_f = seat.award.experience);
}

// Those who were never announced as watchers, such as a member who found every place taken, leave
// without a message. The entry is erased after the broadcast, which still reads the place from it.
void HighLowRoom::MemberLeft(const Member& member) {
    const auto watcher = watchers.find(member.connectId);
    if (watcher == watchers.end())
        return;
    Broadcast(
        Build<wire::Left>("place"_f = watcher->second, "id"_f = member.Id(), "conId"_f = member.connectId));
    watchers.erase(watcher);
}

// Only between games, and never the whole stack, which standing up takes.
void HighLowRoom::CashOutPart(Member& member, const protocol::Fields& message) {
    const Seat* found = SeatOf(member.connectId);
    if (!found)
        return;
    // SeatOf returns a const seat, so the one to be changed is fetched again by number.
    Seat& seat = seats.at(found->number);
    // A refusal goes to the asker alone and tells whether a game is the reason. A success is
    // broadcast, since everybody sees the stack.
    if (!cashier->CashOutSome(seat, message.Double("amount")))
        return member.Send(Build<wire::CashedOut>(false, "stack"_f = double(StackOf(seat)),
                                                  "in a game"_f = seat.inRound, 0.0));
    Broadcast(Build<wire::CashedOut>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                     "stack"_f = double(seat.stack), "amount"_f = message.Double("amount"),
                                     "balance"_f = context.accounts.Balance(seat.connectId, terms.currency)));
}

// A seated player's buy brings more chips to the seat, between games only.
void HighLowRoom::TopUp(Member& member, const protocol::Fields& message) {
    const Seat* found = SeatOf(member.connectId);
    if (!found)
        return Buy(member, message);
    Seat& seat = seats.at(found->number);
    const auto refuse = [&](const QString& reason) {
        member.Send(Build<wire::Rebought>(false, "reason"_f = reason));
    };
    // Checked before the amount is judged, so that a player in a game is told to wait, whatever
    // they asked for.
    if (seat.inRound)
        return refuse(BetweenRounds);
    // The amount is weighed against the player's balance first. A refusal is sent to them alone,
    // and otherwise Rebuy receives the amount that TopUpOf worked out, not the number from the
    // message.
    const auto topUp = cashier->TopUpOf(seat, message.Double("amount"), Balance(seat.connectId), true);
    if (!topUp.refusal.isEmpty())
        return refuse(topUp.refusal);
    Rebuy(seat, topUp.adds);
}

// Links the type name to this class, so that the room can be created by name.
void RegisterHighLowRoom(Rooms& rooms) {
    rooms.Register<HighLowRoom>(HighLowRoom::TypeName);
}

} // namespace service
