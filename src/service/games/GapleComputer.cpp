#include "service/games/ComputerPlayer.h"

namespace service {
namespace {

using namespace rules::CardUtil;

// In pips, since pips shed are what a move is worth by itself.
constexpr double doubleWorth = 5;
constexpr double followUpWorth = 3;
constexpr double blockedEndWorth = 6;
constexpr double maxWhim = 6;

double Worth(const GapleAction& action, const GapleView& view, const Personality& personality) {
    rules::GapleChain chain = view.chain;
    chain.Lay(action.tile, action.end);
    const auto followUps = std::ranges::count_if(
        view.tiles, [&](int tile) { return tile != action.tile && chain.Accepts(tile); });
    const auto blocks = [&](int pips) { return std::ranges::count(view.nextSeatLacks, pips) > 0 ? 1 : 0; };

    // A double fits only one number, so it is the hardest tile to be rid of.
    return cardValue[action.tile] + (IsBalakCard(action.tile) ? doubleWorth : 0) +
           followUpWorth * (1.5 - personality.looseness) * double(followUps) +
           blockedEndWorth * personality.aggression * (blocks(chain.topValue) + blocks(chain.botValue));
}

} // namespace

GapleAction Decide(const GapleView& view, const Personality& personality, core::Random& random) {
    GapleAction best;
    double bestWorth = -1;
    for (const GapleAction& action : view.legalActions) {
        const double worth =
            Worth(action, view, personality) + random.Real() * maxWhim * personality.mischief;
        if (worth > bestWorth) {
            best = action;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace service
