#include "service/games/BankerRound.h"

#include <cmath>

namespace service {
namespace {

using namespace rules::CardUtil;

// How far a player may misjudge the strength of a hand, which lies between 0 and 1.
constexpr double Misjudgement = 0.08;

// The chance of beating one random hand, from the tiles seen so far.
double Strength(const BankerView& view) {
    if (view.game == BankerGame::BCeme)
        return view.tiles.empty() ? 0.5 : (cardValue[view.tiles[0]] % 10 + 0.5) / 10;
    if (view.tiles.size() >= 3)
        return QiuQiuWinChance(view.tiles, 1);
    // Two tiles: how good a pair they would make.
    return view.tiles.size() == 2 ? (GetPairValue(view.tiles[0], view.tiles[1]) + 0.5) / 10 : 0.5;
}

} // namespace

BankerAction Decide(const BankerView& view, const Personality& personality, core::Random& random) {
    if (view.readying) {
        if (view.game == BankerGame::BCeme)
            return {BankerAction::Ready};
        return {BankerAction::Ready, 0, BestPairCombo(rules::ToQiuHand(view.tiles))};
    }
    // The worse the hand, the more it takes to put more than the blind on it.
    const double strength = Strength(view) + random.Real(-Misjudgement, Misjudgement) +
                            0.15 * (personality.aggression - 0.5) + 0.1 * (personality.mischief - 0.5);
    const int wanted = std::clamp(int(std::floor((strength - 0.45) * 8)), 0, BankerRound::BetCount);
    for (int bet = wanted; bet > 0; --bet)
        if (view.bets[bet - 1] <= view.stack)
            return {BankerAction::Bet, bet};
    if (wanted > 0 && view.canAllIn)
        return {BankerAction::Bet, BankerAction::AllIn};
    return {BankerAction::Bet, BankerAction::Check};
}

} // namespace service
