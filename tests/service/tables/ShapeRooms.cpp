/*
 * Plays three small betting games, each as a round that holds tiles, stacks and stakes but knows
 * no clock or message, and a room that turns messages into actions, sets time limits and
 * broadcasts results. StartRound builds the round; Proceed advances it when the betting is over
 * and passes ChipsOffStacks to Finish. Apply changes nothing when it refuses an action that does
 * not fit the round's state. Chips that a bet takes off a stack are counted by ChipsOffStacks, and
 * once Advance has run that sum is what the house has won, negative when it paid out more.
 */
#include "service/tables/ShapeRooms.h"

#include "rules/Tiles.h"

#include <numeric>

namespace service::shapes {
namespace {

constexpr double BetSeconds = 10;
constexpr double TurnSeconds = 8;
constexpr double AnnounceSeconds = 0.5;
// A seat needs this many units on the table to hold the bank.
constexpr int BankUnits = 10;
constexpr int FacePays = 5;

// Starts from Chips(0) so that the sum is kept in Chips and not in int; an empty map gives 0.
Chips Sum(const std::map<int, Chips>& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), Chips(0),
                           [](Chips sum, const auto& entry) { return sum + entry.second; });
}

} // namespace

// Needs one tile more than there are entrants: the house's tile is dealt even when a seat banks,
// so tiles.at(banker) holds for either kind of banker.
BankRound::BankRound(Unit unit, std::span<const Entrant> entrants, std::span<const int> deck, int banker)
    : unit(unit), banker(banker) {
    for (std::size_t at = 0; const Entrant& entrant : entrants) {
        stacks[entrant.seat] = entrant.stack;
        tiles[entrant.seat] = deck[at++];
        present.insert(entrant.seat);
    }
    tiles[HousePlace] = deck[entrants.size()];
}

// A seat stakes once a round: it drops out as soon as it has a stake, has left or cannot pay one
// unit. The banker is never listed.
std::vector<int> BankRound::ToAct() const {
    std::vector<int> toAct;
    if (!dealt)
        for (const int seat : present)
            if (seat != banker && !stakes.contains(seat) && stacks.at(seat) >= unit.amount)
                toAct.push_back(seat);
    return toAct;
}

std::vector<int> BankRound::LegalActions(int seat) const {
    std::vector<int> units;
    // With a unit of 100, a stack of 250 allows 1 or 2 units, and a stack of 900 stops at
    // MaxUnits, 4.
    if (std::ranges::count(ToAct(), seat))
        for (int count = 1; count <= MaxUnits && count * unit.amount <= stacks.at(seat); ++count)
            units.push_back(count);
    return units;
}

bool BankRound::Apply(int seat, int units) {
    if (!std::ranges::count(LegalActions(seat), units))
        return false;
    // The stake moves from the stack to stakes, so stacks plus ChipsOffStacks stay the same.
    stakes[seat] = units * unit.amount;
    stacks[seat] -= stakes[seat];
    return true;
}

// A leaver leaves its stake, or its bank, to the deal, which settles it as if the seat had stayed.
Chips BankRound::Leave(int seat) {
    // The erase comes first so that a leaver is no longer waited for even before the deal. Its
    // chips then stay in stacks, and 0 is returned; only a first call after the deal hands the
    // stack over.
    if (!present.erase(seat) || !dealt)
        return 0;
    return std::exchange(stacks[seat], 0);
}

Chips BankRound::ChipsOffStacks() const {
    return Sum(stakes) + houseWon;
}

void BankRound::Advance() {
    dealt = true;
    const bool houseBanks = banker == HousePlace;
    std::map<int, Chips> winners;
    Chips lost = 0;
    for (const auto& [seat, stake] : stakes)
        if (tiles.at(seat) > tiles.at(banker))
            winners[seat] = stake;
        else
            lost += stake;
    const Chips owed = Sum(winners);
    // A player banker can pay out its stack and the losers' stakes; the house is given just what
    // it owes, so its wins are never scaled down.
    const Chips bank = houseBanks ? owed : stacks.at(banker) + lost;
    Chips paid = 0;
    for (const auto& [seat, stake] : winners) {
        // Owed 400 with a bank of 200, a stake of 300 wins 150 and a stake of 100 wins 50. The
        // division is reached only when owed exceeds the bank, so owed is not 0 there.
        const Chips win = owed > bank ? stake * bank / owed : stake;
        // The stake was taken off the stack in Apply, so a winner gets it back on top of the win.
        stacks[seat] += stake + win;
        paid += win;
    }
    if (houseBanks)
        houseWon = lost - paid;
    else
        stacks[banker] += lost - paid;
    // ChipsOffStacks adds stakes to houseWon, so stakes that are now settled must go or they would
    // count twice.
    stakes.clear();
}

// The throw is fixed here from the first number of the deck, but Face stays 0, and the round
// unfinished, until Advance copies it.
DiceRound::DiceRound(Unit unit, std::span<const Entrant> entrants, std::span<const int> deck)
    : unit(unit), roll(deck.front()) {
    for (const Entrant& entrant : entrants)
        stacks[entrant.seat] = entrant.stack;
}

std::vector<int> DiceRound::ToAct() const {
    std::vector<int> toAct;
    if (!Finished())
        for (const auto& [place, stack] : stacks)
            if (!done.contains(place) && BetsOf(place) < MostBets && stack >= unit.amount)
                toAct.push_back(place);
    return toAct;
}

std::vector<DiceBet> DiceRound::LegalActions(int place) const {
    std::vector<DiceBet> legal;
    if (!std::ranges::count(ToAct(), place))
        return legal;
    // The empty bet, face 0 with 0 units, means done and is open to every place that may still
    // act.
    legal.push_back({});
    for (int face = 1; face <= 6; ++face) {
        const auto& placed = bets.contains(place) ? bets.at(place) : std::vector<DiceBet>();
        if (std::ranges::count(placed, face, &DiceBet::face))
            continue;
        for (int units = 1; units <= 2 && units * unit.amount <= stacks.at(place); ++units)
            legal.push_back({face, units});
    }
    return legal;
}

bool DiceRound::Apply(int place, const DiceBet& bet) {
    const auto legal = LegalActions(place);
    // Face 0 must come with 0 units; a second bet on a face, or a fourth bet, is not in the list
    // and is refused.
    if (!std::ranges::any_of(
            legal, [&](const DiceBet& one) { return one.face == bet.face && one.units == bet.units; }))
        return false;
    if (bet.face == 0) {
        done.insert(place);
        return true;
    }
    bets[place].push_back(bet);
    stacks[place] -= bet.units * unit.amount;
    return true;
}

// A place that has left keeps its entry in stacks, with 0 chips, so it cannot be entered again in
// the same round.
bool DiceRound::Enter(Entrant guest) {
    if (Finished() || stacks.contains(guest.seat))
        return false;
    stacks[guest.seat] = guest.stack;
    return true;
}

// The dice have not been thrown, so a leaver takes its bets along.
Chips DiceRound::Leave(int place) {
    if (!stacks.contains(place))
        return 0;
    // Marked as done because the refunded place could otherwise be listed by ToAct again.
    done.insert(place);
    for (const DiceBet& bet : bets[place])
        stacks[place] += bet.units * unit.amount;
    bets.erase(place);
    return std::exchange(stacks[place], 0);
}

Chips DiceRound::ChipsOffStacks() const {
    Chips sum = won;
    for (const auto& [place, placed] : bets)
        for (const DiceBet& bet : placed)
            sum += bet.units * unit.amount;
    return sum;
}

void DiceRound::Advance() {
    face = roll;
    for (const auto& [place, placed] : bets)
        for (const DiceBet& bet : placed) {
            const Chips stake = bet.units * unit.amount;
            if (bet.face == face) {
                // A hit of 100 puts 600 on the stack, the stake and five times as much, and costs
                // the house 500, as the stake was already off the stack.
                stacks[place] += stake * (FacePays + 1);
                won -= stake * FacePays;
            } else {
                won += stake;
            }
        }
    bets.clear();
}

// Takes two tiles for each entrant, in seating order, so the deck must hold at least twice as many
// tiles as there are entrants.
GuessRound::GuessRound(Unit unit, std::span<const Entrant> entrants, std::span<const int> deck) : unit(unit) {
    for (std::size_t at = 0; const Entrant& entrant : entrants) {
        order.push_back(entrant.seat);
        stacks[entrant.seat] = entrant.stack;
        first[entrant.seat] = deck[at++];
        second[entrant.seat] = deck[at++];
    }
}

std::vector<int> GuessRound::ToAct() const {
    return turn < order.size() ? std::vector{order[turn]} : std::vector<int>();
}

std::vector<GuessRound::Action> GuessRound::LegalActions(int seat) const {
    if (!std::ranges::count(ToAct(), seat))
        return {};
    return {Action::Higher, Action::Lower};
}

bool GuessRound::Apply(int seat, Action action) {
    if (!std::ranges::count(ToAct(), seat))
        return false;
    // A stack below one unit stakes all it has, so a loss cannot take it under 0.
    const Chips stake = std::min(unit.amount, stacks.at(seat));
    // Equal tiles make both false, so a tie loses whichever way the seat guessed.
    const bool higher = second.at(seat) > first.at(seat), lower = second.at(seat) < first.at(seat);
    const bool wins = action == Action::Higher ? higher : lower;
    stacks[seat] += wins ? stake : -stake;
    won += wins ? -stake : stake;
    ++turn;
    return true;
}

Chips GuessRound::Leave(int seat) {
    const auto at = std::ranges::find(order, seat);
    // Only a seat that has not yet acted is removed. With order 1, 2 and turn 1, removing seat 1
    // would leave turn past the end and skip seat 2.
    if (at != order.end() && std::size_t(at - order.begin()) >= turn)
        order.erase(at);
    return std::exchange(stacks[seat], 0);
}

int Decide(BankView view, const Personality&, core::Random& random) {
    // The clamp keeps the upper bound between 1 and 4: 7 units in the stack give 1 to 4, and 0
    // units still give 1.
    return random.Int(1, std::clamp(view.units, 1, BankRound::MaxUnits));
}

// Stops three times in ten and otherwise bets without looking at the view; Apply holds the bet to
// the legal list.
DiceBet Decide(DiceView, const Personality&, core::Random& random) {
    if (random.Chance(0.3))
        return {};
    return {random.Int(1, 6), random.Int(1, 2)};
}

GuessRound::Action Decide(GuessView view, const Personality&, core::Random&) {
    return view.first < rules::tileCount / 2 ? GuessRound::Action::Higher : GuessRound::Action::Lower;
}

BankRoom::BankRoom(RoomSetup setup)
    : ShapeRoom(std::move(setup), {.game = EnumGameType::BQiu,
                                   .seats = {1, 2, 3, 4, 5, 6},
                                   .rotatingBank = true,
                                   .experience = &Experience,
                                   .points = &Points}) {
    OnSeated(AskBank, [this](Seat& seat, const Fields& message) {
        // Only the wish is noted: the running round's banker was set when it was built and does
        // not change.
        seat.asksForBank = message.Bool("asks");
        SendTo(seat, Build(BankAsked, seat.asksForBank));
    });
    OnAction(Stake, [this](Seat& seat, const Fields& message) {
        Submit(seat, message.Int("units", 1, BankRound::MaxUnits));
    });
}

void BankRoom::StartRound() {
    const int banker = bank->Choose(seats, [this](const Seat& seat) {
        // Stakes is a tenth of the smallest buy-in, so ten units equal that buy-in: with 1000 the
        // unit is 100 and the bank needs 1000.
        return seat.stack >= BankUnits * Stakes().amount && context.accounts.IsVip(seat.connectId);
    });
    if (!NewRound(Stakes(), rules::TileSet(), banker))
        return EndRound(PauseSeconds);
    Broadcast(Build(Banker, round->Banker()));
    OpenWindow(BetSeconds);
}

void BankRoom::Proceed() {
    // Must run before Finish, since ChipsOffStacks would otherwise count the open stakes as house
    // winnings.
    round->Advance();
    Broadcast(Build(BankOpen, round->Banker(), round->TileOf(round->Banker())));
    Finish(round->ChipsOffStacks());
}

double BankRoom::Announce(Seat& seat, const Action& units, Chips paid) {
    Broadcast(Build(Staked, seat.number, units, double(paid)));
    return AnnounceSeconds;
}

DiceRoom::DiceRoom(RoomSetup setup)
    : ShapeRoom(std::move(setup), {.game = EnumGameType::BDadu,
                                   .seats = {1, 2, 3},
                                   .fewestPlayers = 1,
                                   .guestPlaces = {8, 12},
                                   .experience = &Experience,
                                   .points = &Points}) {
    OnPlacedAction(
        DiceStake,
        [this](Seat& place, const Fields& message) {
            // The ranges admit pairs that are no bet, such as face 0 with 2 units;
            // DiceRound::Apply returns false for these.
            Submit(place, {message.Int("face", 0, 6), message.Int("units", 0, 2)});
        },
        {}, [](Member& member, const Fields&) { member.Send(Build(NoPlace)); });
}

void DiceRoom::StartRound() {
    if (!NewRound(Stakes(), std::vector{1, 2, 3, 4, 5, 6}))
        return EndRound(PauseSeconds);
    Broadcast(Build(DiceBetting, BetSeconds));
    OpenWindow(BetSeconds);
}

void DiceRoom::Proceed() {
    round->Advance();
    // Face is 0 until Advance has run, so the broadcast has to follow it.
    Broadcast(Build(Rolled, round->Face()));
    Finish(round->ChipsOffStacks());
}

double DiceRoom::Announce(Seat& seat, const Action& bet, Chips) {
    Broadcast(Build(DiceStaked, seat.number, bet.face, bet.units));
    return AnnounceSeconds;
}

GuessRoom::GuessRoom(RoomSetup setup)
    : ShapeRoom(std::move(setup), {.game = EnumGameType::HighLow,
                                   .seats = {1, 2},
                                   .company = 1,
                                   .fewestPlayers = 1,
                                   .experience = &Experience,
                                   .points = &Points}) {
    OnAction(Pick, [this](Seat& seat, const Fields& message) {
        // The cast relies on the enum's order: 0 is Higher and 1 is Lower, whatever the field's
        // name suggests.
        Submit(seat, GuessRound::Action(message.Int("higher", 0, 1)));
    });
}

void GuessRoom::StartRound() {
    if (!NewRound(Stakes(), rules::TileSet()))
        return EndRound(PauseSeconds);
    Proceed();
}

void GuessRoom::Proceed() {
    // Each call either opens one turn or, when no seat is left to act because all have guessed or
    // gone, ends the round.
    if (round->ToAct().empty()) {
        round->Advance();
        return Finish(round->ChipsOffStacks());
    }
    Seat& seat = seats.at(round->ToAct().front());
    // Only the first tile is shown; the second stays in the round, as it decides the guess.
    Broadcast(Build(GuessTurn, seat.number, round->ViewOf(seat.number).first));
    Await(seat, TurnSeconds + GraceSeconds);
}

double GuessRoom::Announce(Seat& seat, const Action& action, Chips) {
    // The stack sent already includes the win or loss, which GuessRound::Apply settles at once.
    Broadcast(Build(Picked, seat.number, int(action), double(StackOf(seat))));
    return AnnounceSeconds;
}

} // namespace service::shapes
