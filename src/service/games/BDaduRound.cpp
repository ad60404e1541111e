/*
 * Runs the betting and the settlement of one dice round. Apply moves stakes from the stacks into
 * the list of bets, and MayBet decides for ToAct, LegalActions, Apply and ViewOf alike whether a
 * place can still act. Advance then compares the bets with the roll fixed at construction, pays
 * the winners and stores the result. The presence of that result is what closes the round: Enter,
 * Apply and AddChips refuse from then on. Stacks and ChipsOffStacks together account for all chips
 * in the round.
 */
#include "service/games/BDaduRound.h"

#include <algorithm>

namespace service {
namespace {

constexpr int OrdinaryBets = 1;
constexpr int VipBets = 3;
constexpr Chips UnitsPerBuyIn = 10;
constexpr std::array<Chips, 6> ChipUnits{1, 2, 4, 6, 8, 10};

} // namespace

BDaduStakes BDaduStakesOf(Chips buyMin) {
    BDaduStakes stakes;
    // The division drops the remainder, and a buy-in below 10 still gives a unit of 1. A buy-in of
    // 500 gives 50, 100, 200, 300, 400 and 500.
    const Chips unit = std::max<Chips>(1, buyMin / UnitsPerBuyIn);
    for (const Chips units : ChipUnits)
        stakes.chipValues.push_back(unit * units);
    return stakes;
}

BDaduRound::BDaduRound(BDaduStakes stakes, std::span<const Entrant> entrants, rules::DiceRoll roll)
    : stakes(std::move(stakes)), roll(roll) {
    for (const Entrant& entrant : entrants)
        players[entrant.seat] = {entrant.stack, entrant.vip};
}

// An unknown place gets the ordinary single bet, so this does not tell whether the place is in the
// round.
int BDaduRound::BetsAllowed(int place) const {
    const auto found = players.find(place);
    return found != players.end() && found->second.vip ? VipBets : OrdinaryBets;
}

int BDaduRound::BetsOf(int place) const {
    return int(std::ranges::count(bets, place, &BDaduPlacedBet::place));
}

bool BDaduRound::HasBetOn(int place, int kind) const {
    return std::ranges::any_of(
        bets, [&](const BDaduPlacedBet& placed) { return placed.place == place && placed.bet.kind == kind; });
}

// Worked out afresh at each call: a place too poor for the smallest chip can act again once
// AddChips brings enough, unless it has passed. The test for an empty list must stay ahead of
// front().
bool BDaduRound::MayBet(int place, const Player& player) const {
    return !Finished() && !player.done && BetsOf(place) < BetsAllowed(place) && !stakes.chipValues.empty() &&
           player.stack >= stakes.chipValues.front();
}

std::vector<int> BDaduRound::ToAct() const {
    std::vector<int> toAct;
    for (const auto& [place, player] : players)
        if (MayBet(place, player))
            toAct.push_back(place);
    return toAct;
}

std::vector<BDaduBet> BDaduRound::LegalActions(int place) const {
    const auto found = players.find(place);
    if (found == players.end() || !MayBet(place, found->second))
        return {};
    // The inner braces make one default bet, which is the pass, so the list starts with one entry
    // and not empty.
    std::vector<BDaduBet> actions{{}};
    // With chips of 50, 100 and 200 and a stack of 120, each kind not yet taken adds two bets, 50
    // and 100.
    for (int kind = rules::DiceBet::Triple; kind <= rules::DiceBet::Last; ++kind)
        if (!HasBetOn(place, kind))
            for (const Chips stake : stakes.chipValues)
                if (stake <= found->second.stack)
                    actions.push_back({kind, stake});
    return actions;
}

bool BDaduRound::Apply(int place, const BDaduBet& action) {
    const auto found = players.find(place);
    if (found == players.end() || !MayBet(place, found->second))
        return false;
    Player& player = found->second;
    if (action.IsPass()) {
        // A pass ends the betting for this place but leaves its earlier bets standing.
        player.done = true;
        return true;
    }
    // All checks come before the first change, so a refused bet leaves the round as it was. A
    // second bet on the same kind is refused even with another stake.
    if (!rules::IsDiceBet(action.kind) || HasBetOn(place, action.kind) ||
        !std::ranges::count(stakes.chipValues, action.stake) || action.stake > player.stack)
        return false;
    player.stack -= action.stake;
    bets.push_back({place, action, player.stack});
    return true;
}

void BDaduRound::Advance() {
    // Settling twice would pay the winners twice.
    if (Finished())
        return;
    BDaduResult settled{roll};
    std::vector<BDaduPlacedBet> winners;
    for (const BDaduPlacedBet& placed : bets) {
        if (rules::DiceBetWins(roll, placed.bet.kind)) {
            winners.push_back(placed);
        } else {
            settled.taken += placed.bet.stake;
            settled.losingKinds.push_back(placed.bet.kind);
        }
    }
    // unique drops only neighbours that are equal, so the kinds have to be sorted first.
    std::ranges::sort(settled.losingKinds);
    const auto [first, last] = std::ranges::unique(settled.losingKinds);
    settled.losingKinds.erase(first, last);

    // The sort must be stable to keep bets of the same kind in the order they were placed.
    std::ranges::stable_sort(winners, {}, [](const BDaduPlacedBet& placed) { return placed.bet.kind; });
    for (const BDaduPlacedBet& placed : winners) {
        const Chips won = rules::DicePayout(roll, placed.bet.kind, placed.bet.stake);
        // at() finds the place, because Leave removes the bets of a place that goes before the
        // settlement.
        Player& player = players.at(placed.place);
        // The stake left the stack in Apply, so it comes back with the win. A stake of 50 that
        // wins 50 adds 100 to the stack but only 50 to what the house has paid.
        player.stack += placed.bet.stake + won;
        settled.paid += won;
        settled.winnings.push_back(
            {placed.place, placed.bet.kind, placed.bet.stake, placed.bet.stake + won, player.stack});
    }
    // Stored last, since this is what makes Finished() true.
    result = std::move(settled);
}

Chips BDaduRound::Leave(int place) {
    const auto found = players.find(place);
    if (found == players.end())
        return 0;
    Chips taken = found->second.stack;
    // An open bet is returned: a stack of 300 with bets of 50 and 100 gives 450. After the
    // settlement the stack already holds any winnings, and the bets stay as a record.
    if (!Finished()) {
        for (const BDaduPlacedBet& placed : bets)
            if (placed.place == place)
                taken += placed.bet.stake;
        std::erase_if(bets, [&](const BDaduPlacedBet& placed) { return placed.place == place; });
    }
    players.erase(found);
    return taken;
}

bool BDaduRound::AddChips(int place, Chips amount) {
    const auto player = players.find(place);
    if (Finished() || player == players.end() || amount <= 0)
        return false;
    player->second.stack += amount;
    return true;
}

Chips BDaduRound::Stack(int place) const {
    const auto found = players.find(place);
    return found == players.end() ? 0 : found->second.stack;
}

bool BDaduRound::Enter(Entrant guest) {
    // A place already in the round is refused, as writing it again would reset its stack and its
    // pass.
    if (Finished() || players.contains(guest.seat))
        return false;
    players[guest.seat] = {guest.stack, guest.vip};
    return true;
}

Chips BDaduRound::ChipsOffStacks() const {
    if (Finished())
        return HouseGain();
    Chips staked = 0;
    for (const BDaduPlacedBet& placed : bets)
        staked += placed.bet.stake;
    return staked;
}

// The roll is not part of the view. For a place outside the round the view stays closed and empty.
BDaduView BDaduRound::ViewOf(int place) const {
    BDaduView view;
    const auto found = players.find(place);
    if (found == players.end())
        return view;
    view.open = MayBet(place, found->second);
    view.stack = found->second.stack;
    // Can be above 0 while the view is closed, for instance after a pass.
    view.betsLeft = BetsAllowed(place) - BetsOf(place);
    view.chipValues = stakes.chipValues;
    for (const BDaduPlacedBet& placed : bets)
        if (placed.place == place)
            view.kindsTaken.push_back(placed.bet.kind);
    return view;
}

} // namespace service
