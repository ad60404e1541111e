/*
 * Values a four-tile hand from the pips of its pairs and of the whole hand. Six devil, twin, small
 * and big depend on the tiles alone, while double nine depends on how they are paired.
 * GetSpecialState runs those tests in a fixed order, and GetQiuSpecial and GetScore build on its
 * answer. BestPairCombo looks for a special hand first and compares the possible pairings only
 * when there is none; FixIndex then puts the higher pair in front.
 */
#include "rules/QiuHand.h"

namespace rules {

QiuHand ToQiuHand(std::span<const int> tiles) {
    QiuHand hand{hiddenTile, hiddenTile, hiddenTile, hiddenTile};
    std::copy_n(tiles.begin(), std::min(tiles.size(), hand.size()), hand.begin());
    return hand;
}

namespace CardUtil {
namespace {

constexpr int SmallestTotal = 5;
constexpr int LargestSmallTotal = 9;
constexpr int SmallestBigTotal = 39;
constexpr int LargestTotal = 43;

bool TotalWithin(const QiuHand& hand, int low, int high) {
    const int total = TotalPips(hand);
    return IsValidIndex(hand) && total >= low && total <= high;
}

bool HasBadPairs(int value) {
    return value < 64;
}

// Both pairs worth five or more, and neither a nine.
bool HasGoodPairs(int value) {
    // A value of 74 fails on its 4 and 95 on its 9, while 85 passes.
    return value % 10 >= 5 && value / 10 < 9;
}

} // namespace

int GetComValue(const QiuHand& hand) {
    if (!IsValidIndex(hand))
        return -1;
    const int first = GetPairValue(hand[0], hand[1]);
    const int second = GetPairValue(hand[2], hand[3]);
    // Pairs worth 4 and 7 give 74 whichever comes first, so swapping the pairs does not change the
    // value.
    return 10 * std::max(first, second) + std::min(first, second);
}

int GetComValue(int a, int b, int c, int d) {
    return GetComValue({a, b, c, d});
}

bool IsSixDevil(const QiuHand& hand) {
    return std::ranges::all_of(hand, IsSixCard);
}

bool IsTwin(const QiuHand& hand) {
    return std::ranges::all_of(hand, IsTwinCard);
}

bool IsSmall(const QiuHand& hand) {
    return TotalWithin(hand, 0, LargestSmallTotal);
}

bool IsSmall5(const QiuHand& hand) {
    return TotalWithin(hand, SmallestTotal, SmallestTotal);
}

bool IsBig(const QiuHand& hand) {
    return IsValidIndex(hand) && TotalPips(hand) >= SmallestBigTotal;
}

bool IsBig43(const QiuHand& hand) {
    return TotalWithin(hand, LargestTotal, LargestTotal);
}

bool IsDouble9(const QiuHand& hand) {
    return IsValidIndex(hand) && CurrentMixIsDouble9(hand);
}

bool CurrentMixIsDouble9(const QiuHand& hand) {
    return IsNinePair(hand[0], hand[1]) && IsNinePair(hand[2], hand[3]);
}

int GetSpecialState(const QiuHand& hand) {
    if (IsSixDevil(hand))
        return SpecialState::SixDevil;
    if (IsTwin(hand))
        return SpecialState::Twin;
    if (IsSmall(hand))
        return SpecialState::Small;
    if (IsBig(hand))
        return SpecialState::Big;
    return IsDouble9(hand) ? SpecialState::DoubleNine : SpecialState::None;
}

EnumQiuSpecial GetQiuSpecial(const QiuHand& hand) {
    switch (GetSpecialState(hand)) {
    case SpecialState::SixDevil: return EnumQiuSpecial::Six;
    case SpecialState::Twin: return EnumQiuSpecial::Twin;
    case SpecialState::Small: return IsSmall5(hand) ? EnumQiuSpecial::Small5 : EnumQiuSpecial::Small;
    case SpecialState::Big: return IsBig43(hand) ? EnumQiuSpecial::Big43 : EnumQiuSpecial::Big;
    default: return CurrentMixIsDouble9(hand) ? EnumQiuSpecial::Double : EnumQiuSpecial::None;
    }
}

int GetScore(const QiuHand& hand) {
    // Indexed by SpecialState, so the order must follow that enum. Without a double nine the
    // combination value reaches 98 at most, which is below the lowest special score.
    constexpr std::array specialScores{0, 500, 400, 300, 200, 100};
    const int state = GetSpecialState(hand);
    return state == SpecialState::None ? GetComValue(hand) : specialScores[state];
}

QiuHand FixIndex(const QiuHand& hand) {
    const auto [a, b, c, d] = hand;
    // Equal pairs stay where they are; only a strictly higher second pair moves to the front.
    return GetPairValue(a, b) < GetPairValue(c, d) ? QiuHand{c, d, a, b} : hand;
}

QiuHand BestPairCombo(const QiuHand& hand) {
    if (GetQiuSpecial(hand) != EnumQiuSpecial::None)
        return FixIndex(hand);

    const auto [a, b, c, d] = hand;
    // These are all the ways to pair four tiles: a with b, then a with d, then a with c.
    std::array splits{hand, QiuHand{c, b, a, d}, QiuHand{a, c, b, d}};
    const auto value = [](const QiuHand& split) { return GetComValue(split); };
    // Stable, so on a tie the split as given stays ahead. With a hidden tile all three are worth
    // -1 and the given pairs are kept.
    std::ranges::stable_sort(splits, std::greater{}, value);

    // A house rule: a poor best split gives way to a later one with two fair pairs.
    if (HasBadPairs(value(splits[0])))
        for (const QiuHand& split : std::span(splits).subspan(1))
            if (HasGoodPairs(value(split)))
                return FixIndex(split);
    return FixIndex(splits[0]);
}

} // namespace CardUtil
} // namespace rules
