/*
 * Turns a hand's strength into a bet, coloured by a personality. ChooseBet blurs the strength,
 * works out what staying in costs, and compares the strength with one threshold for staying and
 * another for raising; Attack then sizes the raise or falls back to a call or all-in. The traits
 * shift the thresholds, the bluffs and the pauses.
 */
#include "service/games/ComputerPlayer.h"

#include <cmath>

namespace service {
namespace {

constexpr double MaxBluffChance = 0.14;
// How far a player may misjudge the strength of a hand, which lies between 0 and 1.
constexpr double Misjudgement = 0.04;

// The strength needed to stay in. Somebody who bets has better than a random hand, the more so the more they
// ask.
double StrengthToStay(double price, double risk, const Personality& personality) {
    // Calling 50 into a pot of 100 gives a price of 1/3; with a risk of 0.05 and looseness 0.5 the
    // result is 0.48 + 0.1 + 0.006 - 0.1 = 0.486.
    constexpr double Base = 0.48, PerPrice = 0.3, PerRisk = 0.12, PerLooseness = 0.2;
    return Base + PerPrice * price + PerRisk * risk - PerLooseness * personality.looseness;
}

double StrengthToRaise(bool facesBet, double risk, const Personality& personality) {
    constexpr double Unopposed = 0.8, OverBet = 0.9, PerRisk = 0.1, PerAggression = 0.14;
    return (facesBet ? OverBet + PerRisk * risk : Unopposed) - PerAggression * personality.aggression;
}

double PotShareToRaise(const Personality& personality, core::Random& random) {
    constexpr double Least = 0.4, MostWhenMeek = 0.7, PerAggression = 0.6;
    return random.Real(Least, MostWhenMeek + PerAggression * personality.aggression);
}

BetAction Attack(const BetSituation& situation, const Personality& personality, core::Random& random) {
    const BetOptions& options = situation.options;
    const double potShare = PotShareToRaise(personality, random);
    const Chips wanted = std::max(options.minRaise, Chips(potShare * double(situation.pot)));
    // Rounds down to a multiple of the smallest raise: 450 becomes 400 when that is 100. The 1
    // keeps a smallest raise of 0 from dividing by zero.
    const Chips raise = wanted - wanted % std::max<Chips>(options.minRaise, 1);
    if (options.canRaise && options.toCall + raise < situation.stack)
        return {BetAction::Raise, raise};
    // All-in is left for a raise that the stack cannot cover, or when neither raise nor call is
    // allowed.
    if (options.canCall && !options.canRaise)
        return {BetAction::Call};
    return {BetAction::AllIn};
}

} // namespace

Personality Personality::Of(std::string_view id) {
    std::seed_seq seed(id.begin(), id.end());
    std::mt19937 generator(seed);
    // The generator's output is fixed by the standard, unlike that of the library's distributions,
    // so an id keeps its traits everywhere. They are drawn in field order; reordering the fields
    // would change every personality.
    const auto trait = [&] { return double(generator()) / std::mt19937::max(); };
    return {trait(), trait(), trait(), trait()};
}

double Personality::ThinkingSeconds(core::Random& random) const {
    constexpr double Shortest = 0.7, LongestWhenHasty = 1.3, LongestWhenSlow = 2.4;
    return random.Real(Shortest, std::lerp(LongestWhenSlow, LongestWhenHasty, haste));
}

BetAction ChooseBet(const BetSituation& situation, double strength, const Personality& personality,
                    core::Random& random) {
    const BetOptions& options = situation.options;
    strength += random.Real(-Misjudgement, Misjudgement);
    // Staying in then takes the whole stack, so that is the cost to weigh, not toCall.
    const bool allOrNothing = !options.canCheck && !options.canCall;
    const Chips cost = allOrNothing ? situation.stack : options.toCall;
    const double risk = double(cost) / double(std::max<Chips>(situation.stack + situation.bet, 1));
    const double price = double(cost) / double(std::max<Chips>(cost + situation.pot, 1));

    const double toStay = StrengthToStay(price, risk, personality);
    const double toRaise = StrengthToRaise(options.toCall > 0, risk, personality);
    // Bluffs only where a check would have been free.
    const bool bluffs =
        options.canCheck && options.canRaise && random.Chance(MaxBluffChance * personality.mischief);

    if (allOrNothing)
        return {strength > toStay || !options.canFold ? BetAction::AllIn : BetAction::Fold};
    if (strength > toRaise || bluffs)
        return Attack(situation, personality, random);
    if (options.canCheck)
        return {BetAction::Check};
    // Neither a check nor all-or-nothing, so a call is possible here.
    return {strength > toStay ? BetAction::Call : BetAction::Fold};
}

} // namespace service
