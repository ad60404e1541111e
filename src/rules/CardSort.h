#pragma once

// The three orders in which a Cus player can hold the hand.

#include "rules/CusCombos.h"

namespace rules {

enum class EnumCardSort { BySuit, ByRank, ByCombo };

namespace CardUtilRm {

// The hand in that order, each card's comboIdx set (ByCombo) or cleared. Unchanged for an unknown order.
[[nodiscard]] Cards Sort(Cards cards, EnumCardSort sort);

// Splits the hand into combinations, one entry for each kind that occurs, the strongest first, and marks the
// cards with their kinds. A four comes without a fifth card; only straight flushes may share cards.
std::vector<CusCombos> GetSortedCombos(Cards& cards);

} // namespace CardUtilRm
} // namespace rules
