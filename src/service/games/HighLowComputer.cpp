#include "service/games/HighLowRound.h"

namespace service {
namespace {

using enum EnumHighLowBet;
using rules::HighLowOutcome;

// Of the pot, so that tables of every level weigh alike.
constexpr double MaxWhim = 0.15;

// What a stake on the option is expected to bring, over every tile that may come next.
double ExpectedGain(const HighLowView& view, EnumHighLowBet option) {
    const Chips value = view.values[int(option)];
    const double stake = double(std::min(value, view.stack));
    if (option == betPass)
        return -stake;
    double gain = 0;
    for (const int second : rules::TileSet()) {
        if (second == view.tile)
            continue;
        switch (rules::HighLowSettle(option, view.tile, second)) {
        case HighLowOutcome::Win: gain += stake; break;
        case HighLowOutcome::LoseInsured: gain -= rules::HighLowInsuredLoss(stake); break;
        case HighLowOutcome::Lose: gain -= stake; break;
        case HighLowOutcome::None: break;
        }
    }
    return gain / (rules::tileCount - 1);
}

} // namespace

HighLowAction Decide(const HighLowView& view, const Personality& personality, core::Random& random) {
    HighLowAction best;
    double bestWorth = -1e300;
    const double scale = double(std::max<Chips>(view.pot, 1));
    for (const HighLowAction& action : view.legalActions) {
        // A loose player likes the long odds of the large stakes.
        const double longShot =
            action.option == betTwin || action.option == betSix ? personality.looseness : 0;
        const double worth = ExpectedGain(view, action.option) / scale +
                             MaxWhim * (random.Real() * personality.mischief + 0.5 * longShot);
        if (worth > bestWorth) {
            best = action;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace service
