#include "service/games/BDaduRound.h"
#include "service/games/ComputerPlayer.h"

namespace service {
namespace {

using namespace rules::DiceBet;

// A bet is a pass for a careful player more often than not.
constexpr double LeastWillingness = 0.25;
constexpr double MostWillingness = 0.9;

int ChooseKind(const Personality& personality, core::Random& random) {
    const double whim = random.Real();
    // The even bets first; a loose player strays to singles and sums, a mischievous one to the long shots.
    if (whim < 0.6 - 0.3 * personality.looseness)
        return random.Chance(0.5) ? Big : Small;
    if (whim < 0.85 - 0.2 * personality.mischief)
        return Single1 + random.Int(0, 5);
    if (whim < 0.95)
        return random.Chance(0.5) ? Number4 + random.Int(0, 13) : Pair12 + random.Int(0, 14);
    return random.Chance(0.7) ? Double1 + random.Int(0, 5) : Triple + random.Int(0, 6);
}

} // namespace

BDaduBet Decide(const BDaduView& view, const Personality& personality, core::Random& random) {
    const double willingness = std::lerp(LeastWillingness, MostWillingness, personality.aggression);
    if (!view.open || view.chipValues.empty() || !random.Chance(willingness))
        return {};
    int kind = ChooseKind(personality, random);
    for (int tries = 0; std::ranges::count(view.kindsTaken, kind) && tries < 8; ++tries)
        kind = ChooseKind(personality, random);
    if (std::ranges::count(view.kindsTaken, kind))
        return {};

    // Rarely more than a tenth of the stack on one bet.
    Chips stake = view.chipValues.front();
    for (const Chips value : view.chipValues)
        if (value * 10 <= view.stack && random.Chance(personality.aggression * 0.6))
            stake = value;
    return stake <= view.stack ? BDaduBet{kind, stake} : BDaduBet{};
}

} // namespace service
