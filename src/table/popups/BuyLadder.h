#pragma once

// The amounts that a buy-in or a cash-out offers: the multiples of the lower limit, up to the first that
// reaches the upper one. That last rung may lie above the limit, and is then not allowed.

#include <optional>
#include <vector>

namespace table {

struct BuyLadder {
    BuyLadder() = default;
    // Has no rungs unless 0 < buyMin < buyMax.
    BuyLadder(double buyMin, double buyMax);

    int Top() const { return static_cast<int>(listValues.size()) - 1; }
    // The highest rung that the balance covers and the limit allows.
    std::optional<int> HighestCovered(double balance) const;

    double buyMin = 0;
    double buyMax = 0;
    std::vector<double> listValues;
};

} // namespace table
