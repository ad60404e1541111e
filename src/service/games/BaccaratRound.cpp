/*
 * Runs one round in which each place makes a single decision, to bet or to pass. All four tiles
 * are fixed at construction, though ViewOf gives out only the first of each side. Apply takes
 * stakes off the stacks and marks the place as done; Advance judges the deal, pays the winning
 * bets and adds up the losing ones. Once the result is set, no place can enter, act or bring
 * chips.
 */
#include "service/games/BaccaratRound.h"

namespace service {

using rules::BaccaratArea;

// A unit of 50 gives 50, 100, 200, 300, 400 and 500. The order matters, as the chips are to be
// listed smallest first.
std::vector<Chips> BaccaratChips(Chips unit) {
    std::vector<Chips> chips;
    for (const int units : {1, 2, 4, 6, 8, 10})
        chips.push_back(unit * units);
    return chips;
}

BaccaratRound::BaccaratRound(BaccaratStakes stakes, std::span<const Entrant> entrants,
                             std::span<const int> deck)
    : stakes(std::move(stakes)), deal{{deck[0], deck[2]}, {deck[1], deck[3]}} {
    for (const Entrant& entrant : entrants)
        players[entrant.seat] = {entrant.stack};
}

std::vector<int> BaccaratRound::ToAct() const {
    std::vector<int> places;
    if (!Finished())
        for (const auto& [place, player] : players)
            if (!player.done)
                places.push_back(place);
    return places;
}

bool BaccaratRound::Enter(Entrant guest) {
    // Places up to 7 are kept for the seats, so the first guest place is 8.
    if (Finished() || guest.seat <= MaxPlayers || guest.stack < 0 || players.contains(guest.seat))
        return false;
    players[guest.seat] = {guest.stack};
    return true;
}

std::vector<BaccaratAction> BaccaratRound::LegalActions(int place) const {
    std::vector<Action> actions;
    const auto player = players.find(place);
    if (Finished() || player == players.end() || player->second.done)
        return actions;
    // The default action is the pass, which stays open to a place that cannot pay for any chip.
    actions.push_back({});
    for (int area = 1; area <= rules::baccaratAreaCount; ++area)
        for (const Chips amount : stakes.chips)
            if (amount <= player->second.stack)
                actions.push_back({BaccaratArea(area), amount});
    return actions;
}

bool BaccaratRound::Apply(int place, const Action& action) {
    const auto found = players.find(place);
    if (Finished() || found == players.end() || found->second.done)
        return false;
    Player& player = found->second;
    if (!action.IsPass()) {
        // A refused bet returns before the place is marked as done, so it may try again.
        if (!rules::IsBaccaratArea(int(action.area)) || !std::ranges::count(stakes.chips, action.amount) ||
            action.amount > player.stack)
            return false;
        player.stack -= action.amount;
        bets.push_back({place, action.area, action.amount, player.stack});
    }
    // Bet or pass, the decision is final, which keeps each place to one bet at most.
    player.done = true;
    return true;
}

void BaccaratRound::Advance() {
    if (Finished())
        return;
    result = rules::JudgeBaccarat(deal);
    // Going by area first and by bet second gives the payouts their order.
    for (const BaccaratArea area : result->won)
        for (const BaccaratBet& bet : bets)
            if (bet.area == area) {
                Player& player = players.at(bet.place);
                const Chips amount = rules::BaccaratReturn(*result, area, bet.amount, stakes.odds);
                player.stack += amount;
                // The returned amount includes the stake, which Apply had taken off. A bet of 100
                // that returns 200 raises the stack by 200 and costs the house 100.
                housePays += amount - bet.amount;
                payouts.push_back({bet, amount, player.stack});
            }
    for (const BaccaratBet& bet : bets)
        if (!result->Won(bet.area))
            houseTakes += bet.amount;
}

Chips BaccaratRound::Leave(int place) {
    const auto player = players.find(place);
    if (player == players.end())
        return 0;
    Chips stack = player->second.stack;
    // One find is enough, as a place has at most one bet. After the settlement the stake is no
    // longer given back, since the stack already reflects the outcome.
    if (!Finished())
        if (const auto bet = std::ranges::find(bets, place, &BaccaratBet::place); bet != bets.end()) {
            stack += bet->amount;
            bets.erase(bet);
        }
    players.erase(player);
    return stack;
}

bool BaccaratRound::AddChips(int place, Chips amount) {
    const auto player = players.find(place);
    if (Finished() || player == players.end() || amount <= 0)
        return false;
    // More chips do not reopen the choice of a place that has already bet or passed.
    player->second.stack += amount;
    return true;
}

Chips BaccaratRound::Stack(int place) const {
    const auto player = players.find(place);
    return player == players.end() ? 0 : player->second.stack;
}

Chips BaccaratRound::ChipsOffStacks() const {
    // Below 0 when the house pays more than it takes. Added to the stacks, this gives the same
    // total as the open stakes did before the settlement.
    if (Finished())
        return houseTakes - housePays;
    Chips staked = 0;
    for (const BaccaratBet& bet : bets)
        staked += bet.amount;
    return staked;
}

BaccaratView BaccaratRound::ViewOf(int place) const {
    // Only the first tiles go in, so a computer player that decides from the view cannot know the
    // second ones. An unknown place gets a stack of 0 and may not bet.
    BaccaratView view{{deal.player[0], deal.banker[0]}, stakes.chips, Stack(place), false, bets};
    const auto player = players.find(place);
    view.mayBet = !Finished() && player != players.end() && !player->second.done;
    return view;
}

} // namespace service
