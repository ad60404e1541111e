/*
 * Sorts a pair of tiles into one bet class and settles a chosen option against it. The class tests
 * run in a fixed order and the first match counts, so a pair has a single winning option.
 * HighLowSettle classifies first, then uses the bare pair value to decide whether a losing high or
 * low bet is insured, and HighLowInsuredLoss sizes that loss from the stake alone.
 */
#include "rules/HighLow.h"

#include "rules/QiuHand.h"

#include <cmath>

namespace rules {
namespace {

using enum EnumHighLowBet;
using namespace CardUtil;

constexpr int HighestLow = 4;
constexpr int HighestHigh = 8;

bool IsLow(int value) {
    return value >= 1 && value <= HighestLow;
}

bool IsHigh(int value) {
    return value > HighestLow && value <= HighestHigh;
}

double Share(double pot, double divider, StakeRounding rounding) {
    if (rounding == StakeRounding::WholeChipsDown)
        return std::floor(pot / divider);
    // The remainder is charged on top of the exact quotient: a pot of 10 over 4 costs 2.5 + 2 =
    // 4.5 here, and 2 when rounded down.
    return pot / divider + std::fmod(pot, divider);
}

} // namespace

EnumHighLowBet HighLowClassOf(int first, int second) {
    if (IsSixPair(first, second))
        return betSix;
    if (IsTwinPair(first, second))
        return betTwin;
    const int value = GetPairValue(first, second);
    if (value == 0)
        return betZero;
    if (value == 9)
        return betQiu;
    return IsLow(value) ? betLow : betHigh;
}

std::vector<EnumHighLowBet> HighLowOptions(int firstTile) {
    std::vector options{betPass, betQiu, betHigh};
    if (IsTwinCard(firstTile))
        options.push_back(betTwin);
    if (IsSixCard(firstTile))
        options.push_back(betSix);
    options.insert(options.end(), {betLow, betZero});
    return options;
}

std::array<double, highLowBetCount> HighLowOptionValues(double pot, double blind, StakeRounding rounding) {
    // Zero-filled, so the fold, which is not set below, costs nothing.
    std::array<double, highLowBetCount> values{};
    values[int(betPass)] = blind;
    values[int(betQiu)] = Share(pot, 2, rounding);
    values[int(betHigh)] = values[int(betLow)] = Share(pot, 4, rounding);
    values[int(betZero)] = Share(pot, 3, rounding);
    values[int(betTwin)] = values[int(betSix)] = pot;
    return values;
}

HighLowOutcome HighLowSettle(EnumHighLowBet option, int first, int second) {
    if (option == betFold)
        return HighLowOutcome::None;
    const EnumHighLowBet pair = HighLowClassOf(first, second);
    if (option != betPass && option == pair)
        return HighLowOutcome::Win;
    // A six or twin pair may still have a value in the range that was named.
    const int value = GetPairValue(first, second);
    const bool special = pair == betSix || pair == betTwin;
    // Two six-pip tiles total 12, value 2, so they insure a low bet but not a high one.
    if (special && ((option == betHigh && IsHigh(value)) || (option == betLow && IsLow(value))))
        return HighLowOutcome::LoseInsured;
    return HighLowOutcome::Lose;
}

double HighLowInsuredLoss(double stake) {
    const double half = stake / 2;
    const double down = std::floor(half);
    if (half - down != 0.5)
        return std::round(half);
    // Exactly halfway, the even neighbour is taken: a stake of 5 gives 2.5 and then 2, while 7
    // gives 3.5 and then 4.
    return std::fmod(down, 2) == 0 ? down : down + 1;
}

} // namespace rules
