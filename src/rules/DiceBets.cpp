/*
 * Prices a bet by finding the range of kind numbers it falls in, tested in ascending order. The
 * offset within the range gives the face, number or pair that is tested against the roll.
 */
#include "rules/DiceBets.h"

namespace rules {
namespace {

// By the number, 4 to 17.
constexpr std::array<int, 14> NumberMultipliers{60, 20, 18, 12, 8, 6, 6, 6, 6, 8, 12, 18, 20, 60};
constexpr int AnyTripleMultiplier = 40;
constexpr int TripleMultiplier = 80;
constexpr int DoubleMultiplier = 11;
constexpr int PairMultiplier = 6;

constexpr int If(bool wins, int multiplier) {
    return wins ? multiplier : 0;
}

} // namespace

int DiceMultiplier(const DiceRoll& roll, int kind) {
    using namespace DiceBet;
    if (kind == Triple)
        return If(roll.IsTripleAny(), AnyTripleMultiplier);
    if (kind >= Triple1 && kind < Double1)
        return If(roll.IsTriple(kind - Triple1 + 1), TripleMultiplier);
    if (kind >= Double1 && kind < Number4)
        return If(roll.IsDouble(kind - Double1 + 1), DoubleMultiplier);
    if (kind >= Number4 && kind < Pair12) {
        // Kind 14 is number 4 at index 0, and kind 27 is number 17 at index 13.
        const int number = kind - Number4 + 4;
        return If(roll.IsNumber(number), NumberMultipliers[std::size_t(number - 4)]);
    }
    if (kind >= Pair12 && kind < Single1) {
        const auto [first, second] = PairFaces[std::size_t(kind - Pair12)];
        return If(roll.IsPair(first, second), PairMultiplier);
    }
    // Pays once for each die that shows the face: two fours pay 2 on four, and none pays 0.
    if (kind >= Single1 && kind < Big)
        return roll.SingleCount(kind - Single1 + 1);
    if (kind == Big)
        return If(roll.IsBig(), 1);
    if (kind == Small)
        return If(roll.IsSmall(), 1);
    return 0;
}

} // namespace rules
