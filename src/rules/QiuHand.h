#pragma once

// What a QiuQiu hand is worth: pair values, the special hands, and the best way to split four tiles.

#include "rules/Tiles.h"

namespace rules {

// Slots 0 and 1 are the first pair, slots 2 and 3 the second.
using QiuHand = std::array<int, 4>;

// The first four tiles of a list; those that it lacks are hidden.
QiuHand ToQiuHand(std::span<const int> tiles);

enum class EnumQiuSpecial { Six, Twin, Small5, Small, Big43, Big, Double, None };
enum class EnumSpecial { None, Double, Big, Small, Twin, SixDevil };

// The results of GetSpecialState, which also travel in table messages.
namespace SpecialState {
enum : int { None, SixDevil, Twin, Small, Big, DoubleNine };
}

namespace CardUtil {

// The pips modulo 10. A hidden tile counts as -1 pips, so the value may be negative.
constexpr int GetPairValue(int a, int b) {
    return (cardValue[a] + cardValue[b]) % 10;
}

constexpr bool IsSixPair(int a, int b) {
    return IsSixCard(a) && IsSixCard(b);
}

constexpr bool IsTwinPair(int a, int b) {
    return IsTwinCard(a) && IsTwinCard(b);
}

constexpr bool IsNinePair(int a, int b) {
    return GetPairValue(a, b) == 9;
}

// The higher pair as tens and the lower as units; -1 with a hidden tile.
int GetComValue(const QiuHand& hand);
int GetComValue(int a, int b, int c, int d);

// All false with a hidden tile.
bool IsSixDevil(const QiuHand& hand);
bool IsTwin(const QiuHand& hand);
bool IsSmall(const QiuHand& hand);
bool IsSmall5(const QiuHand& hand);
bool IsBig(const QiuHand& hand);
bool IsBig43(const QiuHand& hand);
bool IsDouble9(const QiuHand& hand);

// IsDouble9 without the check for hidden tiles.
bool CurrentMixIsDouble9(const QiuHand& hand);

int GetSpecialState(const QiuHand& hand);
EnumQiuSpecial GetQiuSpecial(const QiuHand& hand);

// Orders hands as they are split: 500 (six devil) down to 100 (double nine), then the combination value.
int GetScore(const QiuHand& hand);

// The same pairs, the higher first.
QiuHand FixIndex(const QiuHand& hand);

// The best of the three splits, its higher pair first. A special hand keeps its pairs.
QiuHand BestPairCombo(const QiuHand& hand);

} // namespace CardUtil
} // namespace rules
