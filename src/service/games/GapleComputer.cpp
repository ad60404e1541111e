#include "service/games/ComputerPlayer.h"
#include "service/games/GapleRound.h"

namespace service {
namespace {

using namespace rules::CardUtil;

// In pips, since pips shed are what a move is worth by itself.
constexpr double DoubleWorth = 5;
constexpr double FollowUpWorth = 3;
constexpr double BlockedEndWorth = 6;
constexpr double MaxWhim = 6;

double Worth(const GapleAction& action, const GapleView& view, const Personality& personality) {
    rules::GapleChain chain = view.chain;
    chain.Lay(action.tile, action.end);
    const auto followUps = std::ranges::count_if(
        view.tiles, [&](int tile) { return tile != action.tile && chain.Accepts(tile); });
    const auto blocks = [&](int pips) { return std::ranges::count(view.nextSeatLacks, pips) > 0 ? 1 : 0; };

    // A double fits only one number, so it is the hardest tile to be rid of.
    return cardValue[action.tile] + (IsBalakCard(action.tile) ? DoubleWorth : 0) +
           FollowUpWorth * (1.5 - personality.looseness) * double(followUps) +
           BlockedEndWorth * personality.aggression * (blocks(chain.topValue) + blocks(chain.botValue));
}

} // namespace

GapleAction Decide(const GapleView& view, const Personality& personality, core::Random& random) {
    GapleAction best;
    double bestWorth = -1;
    for (const GapleAction& action : view.legalActions) {
        const double worth =
            Worth(action, view, personality) + random.Real() * MaxWhim * personality.mischief;
        if (worth > bestWorth) {
            best = action;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace service
