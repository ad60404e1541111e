/*
 * Sets up the Cus table, turns its seats and refusals into messages, and handles players who stand
 * up or come back. The constructor ties incoming messages to handlers, and the message builders
 * override hooks of the base room. Two pieces of state link this code to the running game:
 * cardsDealt says whether the round's hands may be shown, and a seat's standing flag, set by Stand
 * and cleared by Resume, decides how long AwaitPlay waits for that seat.
 */
#include "service/tables/CusRoom.h"

#include "protocol/tables/Cus.h"
#include "rules/CusSettlement.h"

namespace service {
namespace {

namespace wire = protocol::cus;

constexpr int BlindsPerBuyIn = 5;
constexpr int DealerFigure = 0;
// Used for both the table style and the offer message, so the time a player is told matches the
// style's.
constexpr int RebuySeconds = 10;

TableStyle CusStyle() {
    // Seat 1 lies at the bottom, nearest the player's own hand.
    return {.game = EnumGameType::Cus,
            .seats = {3, 2, 4, 1},
            .rebuySeconds = RebuySeconds,
            .experience = &wire::Experience,
            .points = &wire::Points,
            .runningEvent = &wire::RunningEvent};
}

} // namespace

CusRoom::CusRoom(RoomSetup setup) : GameRoom(std::move(setup), CusStyle()) {
    // OnAction lets a play through only while the round awaits that seat, so Play need not check
    // the turn. Standing up must also work out of turn, and the last two messages may come from
    // members without a seat.
    OnAction(wire::Play, [this](Seat& seat, const Fields& message) { Play(seat, message); });
    OnSeated(protocol::common::Stand, [this](Seat& seat, const Fields&) { Stand(seat); });
    On(wire::KeepPlaying, [this](Member& member, const Fields&) { Resume(member); });
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
}

// Everything follows from the minimum buy-in, so repeated calls agree while the terms stay the
// same. A minimum of 1000 gives a blind of 200, and SmallestStack then asks for 400.
CusStakes CusRoom::Stakes() const {
    const Chips stake = terms.buyMin / rules::CusStakesPerBuyIn;
    return {
        .blind = terms.buyMin / BlindsPerBuyIn, .stake = stake, .loseValue = stake * rules::CusStakesPerTwo};
}

// Whoever has just come has no seat, so of every hand they see only how many cards it holds.
void CusRoom::SendState(Member& member) {
    // The flag has to be tested first: reading the round before the room's first one throws.
    const QString onTable =
        cardsDealt ? QString::fromStdString(rules::CardUtilRm::EncodeCard(round->Target())) : QString();
    Message state =
        Build<wire::State>("version"_f = ServerVersion, "dealer"_f = DealerFigure, "own id"_f = member.Id(),
                           "balance"_f = Balance(member.connectId), "cards on the table"_f = onTable, 0.0);
    for (const auto& [number, seat] : seats) {
        // No hand is looked up between games or for a seat that was not dealt in; such a seat is
        // reported with a stake of 0 and no cards.
        const CusHand* hand = cardsDealt && seat.inRound ? round->HandOf(number) : nullptr;
        AddRecord<wire::State>(state, "seat"_f = number, "id"_f = seat.id, "avatar"_f = seat.avatar,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "stack"_f = double(StackOf(seat)),
                               "stake"_f = hand ? double(Stakes().blind) : 0.0,
                               "cards"_f = hand ? int(hand->cards.size()) : 0);
    }
    member.Send(state);
}

Message CusRoom::JoinedMessage(const Seat& seat) const {
    return Build<wire::Joined>(true, "id"_f = seat.id, "seat"_f = seat.number, 0, "conId"_f = seat.connectId,
                               "name"_f = seat.firstname, "avatar"_f = seat.avatar, "VIP"_f = int(seat.vip),
                               "level"_f = seat.level, "stack"_f = double(seat.stack),
                               "balance"_f = Balance(seat.connectId));
}

// The table id comes before the seat here, unlike in the other seat messages.
Message CusRoom::LeftMessage(const Seat& seat, double balance) const {
    return Build<wire::Left>("id"_f = seat.id, "seat"_f = seat.number, "conId"_f = seat.connectId,
                             "stack"_f = double(seat.stack), "balance"_f = balance);
}

Message CusRoom::KickedMessage(const Seat& seat, double balance) const {
    return Build<wire::Kicked>("seat"_f = seat.number, "conId"_f = seat.connectId,
                               "stack"_f = double(seat.stack), "balance"_f = balance);
}

// Joined and Bought open with a success flag, so the same messages that confirm a seat or a rebuy
// also carry its refusal, with false and a reason.
Message CusRoom::RefusedMessage(BuyRefusal reason, double) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build<wire::Joined>(false, "reason"_f = ReasonFor(reason));
    case BuyRefusal::NotVip: return Build<wire::NotVip>();
    case BuyRefusal::NotEnough: return Build<wire::NotEnough>();
    default: return Build<wire::Bought>(false, "reason"_f = ReasonFor(reason));
    }
}

Message CusRoom::RebuyOfferMessage(const Seat&) const {
    return Build<wire::RebuyOffer>("seconds"_f = RebuySeconds);
}

// The amount is left out because the message carries the resulting stack. PayOut relies on this
// when it sends the message with an amount of 0, just to refresh a loser's stack and balance.
Message CusRoom::ReboughtMessage(const Seat& seat, Chips, double balance) const {
    return Build<wire::Bought>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                               "stack"_f = double(seat.stack), "balance"_f = balance);
}

void CusRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "experience"_f = seat.award.experience);
}

// A seat outside the round is freed at once. One that is in it stays, and the room plays its hand
// to the end.
void CusRoom::Stand(Seat& seat) {
    if (!seat.inRound)
        return StandUp(seat);
    SendTo(seat, Build<wire::Standing>());
    // The flag is set before AwaitPlay reads it, which cuts the wait from 16 seconds to 1.2. The
    // old timer keeps running, so with half a second left the turn still ends then. A repeated
    // request finds the flag set and starts no further timer.
    if (!std::exchange(seat.standing, true) && IsAwaited(seat))
        AwaitPlay(seat);
}

// Clearing the flag leaves a shortened timer in place, so the full time returns with the seat's
// next turn. SeatOf gives a const seat, hence the second lookup to change it.
void CusRoom::Resume(Member& member) {
    const Seat* seat = SeatOf(member.connectId);
    if (seat)
        seats.at(seat->number).standing = false;
    member.Send(Build<wire::Playing>());
}

void RegisterCusRoom(Rooms& rooms) {
    rooms.Register<CusRoom>(CusRoom::TypeName);
}

} // namespace service
