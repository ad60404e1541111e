/*
 * Builds the rungs of a buy-in slider and finds the highest one that can be paid.
 */
#include "table/popups/BuyLadder.h"

#include <algorithm>

namespace table {

BuyLadder::BuyLadder(double buyMin, double buyMax) : buyMin(buyMin), buyMax(buyMax) {
    if (buyMin <= 0 || buyMin >= buyMax)
        return;
    for (int k = 1; listValues.empty() || listValues.back() < buyMax; ++k)
        listValues.push_back(k * buyMin);
}

// With limits 400 and 1000 the rungs are 400, 800 and 1200; a balance of 5000 gives index 1, one
// of 300 gives none.
std::optional<int> BuyLadder::HighestCovered(double balance) const {
    const auto covered = std::ranges::upper_bound(listValues, std::min(balance, buyMax)) - listValues.begin();
    return covered > 0 ? std::optional(static_cast<int>(covered) - 1) : std::nullopt;
}

} // namespace table
