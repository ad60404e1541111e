/*
 * Runs a betting game against a common pot, where a player stakes on an open tile and a second one
 * decides the bet. FirstTurnFrom finds the next player with chips and sees that a tile is open;
 * Apply settles the bet and calls MoveOn, which leads back to FirstTurnFrom. When the players run
 * out, the next time round begins, up to TimesRound. IsOver only tells that play has stopped, and
 * Advance then divides what is left in the pot.
 */
#include "service/games/HighLowRound.h"

#include <utility>

namespace service {
namespace {

using enum EnumHighLowBet;
using rules::HighLowOutcome;

} // namespace

HighLowRound::HighLowRound(HighLowStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck)
    : stakes(stakes), deck(deck.begin(), deck.end()), pot(stakes.pot) {
    for (const Entrant& entrant : entrants) {
        // A stack smaller than the blind pays what it has: with a pot of 1000, a blind of 100 and
        // stacks of 500 and 60, the pot becomes 1160.
        const Chips paid = std::min(stakes.blind, entrant.stack);
        players.push_back({entrant.seat, entrant.stack - paid});
        blinds.push_back({entrant.seat, paid, entrant.stack - paid});
        pot += paid;
    }
    FirstTurnFrom(0);
}

std::vector<int> HighLowRound::Players() const {
    std::vector<int> seats;
    for (const Player& player : players)
        seats.push_back(player.seat);
    return seats;
}

Chips HighLowRound::Stack(int seat) const {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    return found == players.end() ? 0 : found->stack;
}

// The last test also covers the case where nobody can stake, since FirstTurnFrom then sets
// timeRound to TimesRound. A single player left does not end the game.
bool HighLowRound::IsOver() const {
    return players.empty() || pot == 0 || timeRound >= TimesRound;
}

std::vector<int> HighLowRound::ToAct() const {
    if (Finished() || IsOver())
        return {};
    return {players[turn].seat};
}

// The turn may lie past the last player once the game is over, so IsOver has to be tested before
// it is used as an index.
bool HighLowRound::IsTurnOf(int seat) const {
    return !Finished() && !IsOver() && players[turn].seat == seat;
}

// Each time round reads its own stretch of the deck, starting at timeRound times tileCount. The
// remainder wraps a shorter deck round to its start; the deck must not be empty.
int HighLowRound::Draw() {
    const auto at = std::size_t(timeRound * rules::tileCount + dealt++) % deck.size();
    return deck[at];
}

// The values follow the current pot, so they change after every bet and are worked out anew on
// each call.
std::array<Chips, rules::highLowBetCount> HighLowRound::Values() const {
    std::array<Chips, rules::highLowBetCount> values{};
    const auto shares =
        rules::HighLowOptionValues(double(pot), double(stakes.blind), rules::StakeRounding::WholeChipsDown);
    std::ranges::transform(shares, values.begin(), [](double share) { return Chips(share); });
    return values;
}

std::vector<HighLowAction> HighLowRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    if (IsTurnOf(seat))
        for (const EnumHighLowBet option : rules::HighLowOptions(openTile))
            actions.push_back({option});
    return actions;
}

HighLowView HighLowRound::ViewOf(int seat) const {
    HighLowView view{.seat = seat,
                     .pot = pot,
                     .blind = stakes.blind,
                     .stack = Stack(seat),
                     .legalActions = LegalActions(seat),
                     .values = Values()};
    if (const auto toAct = ToAct(); !toAct.empty()) {
        view.turnSeat = toAct.front();
        view.tile = openTile;
    }
    return view;
}

void HighLowRound::FirstTurnFrom(std::size_t index) {
    // Players without chips are skipped but stay in the game. A tile that is still open is kept,
    // which is how a pass hands it on to the next player.
    for (turn = index; turn < players.size(); ++turn)
        if (players[turn].stack > 0) {
            if (!rules::IsTile(openTile))
                openTile = Draw();
            return;
        }
    // Nobody left in this time round can stake: the tiles are gathered and shuffled for the next.
    openTile = rules::hiddenTile;
    dealt = 0;
    const bool anyoneCanStake = std::ranges::any_of(players, [](const Player& p) { return p.stack > 0; });
    // The recursion ends because timeRound grows with each call, and it starts only if someone has
    // chips, so the next search finds a player.
    if (++timeRound < TimesRound && anyoneCanStake)
        FirstTurnFrom(0);
    else
        timeRound = TimesRound;
}

void HighLowRound::MoveOn(bool keepTile) {
    if (!keepTile)
        openTile = rules::hiddenTile;
    FirstTurnFrom(turn + 1);
}

// LegalActions is empty for a seat out of turn and for a game that is over, so this one test
// covers those cases as well as an option that the open tile does not allow.
bool HighLowRound::Apply(int seat, const Action& action) {
    const auto offered = LegalActions(seat);
    if (!std::ranges::count(offered, action.option, &Action::option))
        return false;
    Player& player = players[turn];
    // The value has to be read before the pot changes below, since it depends on the pot.
    HighLowTurn done{.seat = seat, .option = action.option, .value = Values()[int(action.option)]};
    done.stake = std::min(done.value, player.stack);
    // A value of 300 against a stack of 200 makes a stake of 200 and an all-in; a value equal to
    // the stack counts as one too.
    done.allIn = done.value >= player.stack;
    done.first = openTile;
    done.potBefore = pot;
    done.stackBefore = player.stack;

    if (action.option == betPass) {
        done.amount = done.stake;
    } else {
        done.second = Draw();
        done.outcome = rules::HighLowSettle(action.option, done.first, done.second);
        done.amount = done.outcome == HighLowOutcome::LoseInsured
                          ? Chips(rules::HighLowInsuredLoss(double(done.stake)))
                          : done.stake;
    }
    // Whatever the stack gains the pot loses, so their sum stays the same. A win of 200 with a
    // stack of 500 and a pot of 1000 leaves 700 and 800.
    const Chips change = done.outcome == HighLowOutcome::Win ? done.amount : -done.amount;
    player.stack += change;
    pot -= change;
    done.potAfter = pot;
    done.stackAfter = player.stack;
    done.exterminator = done.outcome == HighLowOutcome::Win && pot == 0;

    const int timeRoundBefore = timeRound;
    MoveOn(action.option == betPass);
    // The next seat is recorded only within the same time round. That is why the turn is stored
    // after MoveOn.
    if (!IsOver() && timeRound == timeRoundBefore)
        done.next = players[turn].seat;
    turns.push_back(done);
    return true;
}

Chips HighLowRound::Leave(int seat) {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    if (found == players.end())
        return 0;
    // A game that is already decided is settled with the seat still in it.
    Advance();
    // Read after Advance, which may have added a share of the pot to a lone player's stack, and
    // before the erase, which invalidates the iterator.
    const Chips stack = found->stack;
    const auto index = std::size_t(found - players.begin());
    players.erase(found);
    if (Finished())
        return stack;
    // A player removed before the turn shifts the index down. If the player in turn leaves, the
    // next one slides into the same index and is offered the same open tile, unless it has no
    // chips.
    if (index < turn)
        --turn;
    else if (index == turn && !IsOver())
        FirstTurnFrom(turn);
    return stack;
}

void HighLowRound::Advance() {
    if (Finished() || !IsOver())
        return;
    ending.emplace();
    openTile = rules::hiddenTile;
    // With two or more players the pot is carried and not cleared here, so it still counts as
    // being in the pot.
    if (players.size() >= 2) {
        ending->carried = pot;
        return;
    }
    // A lone player gets one of two shares and the house the rest: 500 each from a pot of 1000.
    // With no players left, the house takes it all.
    if (players.size() == 1 && pot > 0) {
        Player& lone = players.front();
        const Chips share = ShareOf(pot, 0, 2);
        lone.stack += share;
        ending->split = Payment{lone.seat, share, lone.stack};
    }
    ending->houseTake = pot - (ending->split ? ending->split->amount : 0);
    pot = 0;
}

} // namespace service
