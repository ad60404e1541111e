/*
 * Runs one betting round against the house and tells the table about it. The round settles guesses
 * in its maps of chips and tiles, while the room sends the messages and sets the pauses.
 * StartRound deals and then leads to Proceed, which either asks the seat at the front of ToAct for
 * a guess or closes the round. A pick message goes to Submit, and Announce reports the settled
 * result. A second tile stays hidden until then, because SecondOf gives -1 while the seat's stake
 * is still open.
 */
#include "TileGuessRoom.h"

#include "protocol/tables/Common.h"
#include "rules/Tiles.h"
#include "service/rooms/Rooms.h"
#include "service/tables/SeatMessages.h"

namespace tileguess {

using namespace protocol::literals;
using protocol::AddRecord;
using protocol::Begin;
using protocol::Build;
using protocol::Fields;

namespace {

constexpr double ClearSeconds = 1.5;
constexpr double DealSeconds = 2;
constexpr double TurnSeconds = 8;
constexpr double AnnounceSeconds = 1.5;
constexpr double PauseSeconds = 3;

} // namespace

// Each entrant takes two neighbouring tiles, so the deck must hold at least twice as many tiles as
// there are entrants. With a unit of 10, a stack of 100 stakes 10, and a stack of 5 stakes all 5
// and is left with 0.
Round::Round(Chips unit, std::span<const Entrant> entrants, std::span<const int> deck) {
    for (std::size_t at = 0; const Entrant& entrant : entrants) {
        const Chips stake = std::min(unit, entrant.stack);
        order.push_back(entrant.seat);
        stacks[entrant.seat] = entrant.stack - stake;
        // The entry in staked lasts for the whole round and feeds the deal message; the one in
        // stakes is removed once the guess is settled or the seat leaves.
        staked[entrant.seat] = stakes[entrant.seat] = stake;
        first[entrant.seat] = deck[at++];
        second[entrant.seat] = deck[at++];
    }
}

int Round::Pips(int tile) {
    return rules::CardUtil::cardValue[tile];
}

std::vector<int> Round::ToAct() const {
    return turn < order.size() ? std::vector{order[turn]} : std::vector<int>();
}

std::vector<Round::Action> Round::LegalActions(int seat) const {
    if (!std::ranges::count(ToAct(), seat))
        return {};
    return {Action::Higher, Action::Lower};
}

bool Round::Apply(int seat, Action action) {
    // This also turns away a second guess, as the turn has moved on by then, so the stake
    // extracted below is sure to be there.
    if (!std::ranges::count(ToAct(), seat))
        return false;
    const int before = Pips(first.at(seat)), after = Pips(second.at(seat));
    // Both comparisons are strict, so equal pips lose whichever way the seat guessed.
    const bool right = action == Action::Higher ? after > before : after < before;
    const Chips stake = stakes.extract(seat).mapped();
    if (right) {
        wins[seat] = 2 * stake;
        stacks[seat] += 2 * stake;
        // The stake had already left the stack: with 10 staked from 100, the stack goes from 90 to
        // 110 and the house from 0 to -10.
        houseWon -= stake;
    } else {
        houseWon += stake;
    }
    ++turn;
    return true;
}

Chips Round::Leave(int seat) {
    // Only a seat that has yet to guess is taken out of the order. Erasing one before turn would
    // shift the rest down and skip the next player.
    if (const auto at = std::ranges::find(order, seat);
        at != order.end() && std::size_t(at - order.begin()) >= turn)
        order.erase(at);
    if (const auto stake = stakes.find(seat); stake != stakes.end()) {
        houseWon += stake->second;
        stakes.erase(stake);
    }
    return std::exchange(stacks[seat], 0);
}

// Together with the stacks and whatever Leave has paid out, this always adds up to the chips
// brought in. It is negative when the house has lost more than is still staked.
Chips Round::ChipsOffStacks() const {
    Chips pending = 0;
    for (const auto& [seat, stake] : stakes)
        pending += stake;
    return houseWon + pending;
}

// Towards the side that more tiles lie on.
Round::Action Decide(View view, const service::Personality&, core::Random&) {
    // A tile of 5 pips guesses Higher and one of 6 already guesses Lower; neither personality nor
    // chance plays a part.
    return view.pips < 6 ? Round::Action::Higher : Round::Action::Lower;
}

Room::Room(service::RoomSetup setup)
    : GameRoom(std::move(setup), {.game = Game,
                                  .seats = {4, 1, 3, 2},
                                  .company = 2,
                                  .fewestPlayers = 1,
                                  .experience = &wire::Experience,
                                  .points = &wire::Points}) {
    OnAction(wire::Pick, [this](Seat& seat, const Fields& message) {
        Submit(seat, message.Bool("higher") ? Action::Higher : Action::Lower);
    });
}

void Room::SendState(Member& member) {
    Message state = Begin<wire::State>();
    for (const auto& [number, seat] : seats) {
        // FirstOf and SecondOf throw for a seat without tiles, so they are asked only for seats in
        // a round that is not yet settled.
        const bool dealt = seat.inRound && round && !round->Finished();
        AddRecord<wire::State>(state, "seat"_f = number, "conId"_f = seat.connectId,
                               "name"_f = seat.firstname, "stack"_f = double(StackOf(seat)),
                               "avatar"_f = seat.avatar, "VIP"_f = seat.vip, "level"_f = seat.level,
                               "in the round"_f = seat.inRound,
                               "first"_f = dealt ? round->FirstOf(number) : -1,
                               "second"_f = dealt ? round->SecondOf(number) : -1);
    }
    member.Send(state);
}

Message Room::JoinedMessage(const Seat& seat) const {
    return Build<wire::Joined>("seat"_f = seat.number, "conId"_f = seat.connectId, "name"_f = seat.firstname,
                               "stack"_f = double(seat.stack), "avatar"_f = seat.avatar, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "in the round"_f = seat.inRound);
}

Message Room::LeftMessage(const Seat& seat, double balance) const {
    return service::LeftWithStack<wire::Left>(seat, balance);
}

Message Room::KickedMessage(const Seat& seat, double) const {
    return service::KickedWithStack<wire::Kicked>(seat);
}

Message Room::RefusedMessage(BuyRefusal reason, double balance) const {
    return service::RefusedWithReason<wire::Refused>(reason, balance);
}

Message Room::ReboughtMessage(const Seat& seat, Chips amount, double balance) const {
    return service::ReboughtInFull<wire::Rebought>(seat, amount, balance);
}

void Room::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "experience"_f = seat.award.experience);
}

void Room::CloseTable() {
    Broadcast(Build<protocol::common::Waiting>());
}

void Room::StartRound() {
    if (!NewRound(Unit(), rules::TileSet()))
        return EndRound(PauseSeconds);
    Broadcast(Build<wire::NewRound>(true));
    // A pause for the table to clear away the last round.
    After(ClearSeconds, [this] {
        Message deal = Begin<wire::Deal>();
        // The order is read when the pause ends, so a seat that left meanwhile is not dealt.
        for (const int number : round->Seats())
            AddRecord<wire::Deal>(deal, "seat"_f = number, "tile"_f = round->FirstOf(number),
                                  "stake"_f = double(round->StakeOf(number)),
                                  "stack"_f = double(round->Stack(number)));
        Broadcast(deal);
        ProceedAfter(DealSeconds);
    });
}

void Room::Proceed() {
    if (round->ToAct().empty()) {
        // Once the round is settled, SendState no longer shows its tiles to a member who joins.
        round->Advance();
        Conclude(0);
        return EndRound(PauseSeconds);
    }
    Seat& seat = seats.at(round->ToAct().front());
    Broadcast(Build<wire::Turn>("seat"_f = seat.number, "time"_f = service::Milliseconds(TurnSeconds)));
    // The wait outlasts the announced 8 seconds by GraceSeconds, which leaves room for a guess
    // sent at the last moment.
    Await(seat, TurnSeconds + GraceSeconds);
}

// Must run after the guess has been applied: before that, SecondOf would give -1 and WonBy 0.
double Room::Announce(Seat& seat, const Action& action, Chips) {
    Broadcast(Build<wire::Picked>("seat"_f = seat.number, "higher"_f = action == Action::Higher,
                                  "tile"_f = round->SecondOf(seat.number),
                                  "won"_f = double(round->WonBy(seat.number)),
                                  "stack"_f = double(StackOf(seat))));
    return AnnounceSeconds;
}

void RegisterRoom(service::Rooms& rooms) {
    rooms.Register<Room>(Room::TypeName);
}

} // namespace tileguess
