#pragma once

// Judges plays of Cus, the climbing game: what kind a set of cards is, and whether it beats another.

#include "rules/RMCard.h"

namespace rules {

enum class EnumHandRankCus {
    None,
    Single,
    Pair,
    ThreeOfKind,
    Straight,
    Flush,
    FullHouse,
    FourOfKind,
    StraightFlush
};

inline constexpr int cusKindCount = int(EnumHandRankCus::StraightFlush) + 1;
inline constexpr std::size_t cusHandSize = 5; // The cards of a straight, or of any stronger kind.

namespace CusEvaluator {

// Also sorts two, three or five cards into the order in which the table lays them out: straights by plain
// rank, all else by the comparer. Three cards that hold only a pair are a Pair, though no valid play.
EnumHandRankCus GetHandRank(Cards& cards, EnumCardRankComparer rankComparer = {EnumOrder::Ascending, true},
                            EnumCardSuitComparer suitComparer = {});

// The kind of a play that the rules allow, else None. Leaves the cards alone.
EnumHandRankCus KindOfPlay(Cards cards);

// Each sorts the cards, unless they are too few.
bool IsOnePair(Cards& cards, EnumCardRankComparer rankComparer);
bool IsTwoPair(Cards& cards, EnumCardRankComparer rankComparer);
bool IsThreeOfKind(Cards& cards, EnumCardRankComparer rankComparer);
bool IsFullHouse(Cards& cards, EnumCardRankComparer rankComparer);
bool IsFourOfKind(Cards& cards, EnumCardRankComparer rankComparer);
bool IsStraight(Cards& cards);
bool IsFlush(Cards& cards, EnumCardSuitComparer suitComparer);
bool IsStraightFlush(Cards& cards, EnumCardSuitComparer suitComparer);

// The largest group of one rank, the first of equals.
Cards GetSameRank(const Cards& cards);

// Whether the selection beats the targets. Straights and flushes compare by value sum, a house rule.
bool SelectedValid(const Cards& selected, EnumHandRankCus selectedRank, const Cards& targets,
                   EnumHandRankCus targetRank);

} // namespace CusEvaluator
} // namespace rules
