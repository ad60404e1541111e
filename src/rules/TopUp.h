#pragma once

// How far a seated player may top up the chips on the table. The rooms hold their seats to it: a top-up adds
// what fits, and the rest stays in the balance.

#include <algorithm>

namespace rules {

// At most tables a seat tops up to one largest buy-in.
inline constexpr int TopUpBuyIns = 1;
// A banker table's seat may hold more, so that its bank can cover the bets.
inline constexpr int BankerTopUpBuyIns = 20;

// The most that a seat holding `stack` may add while it is to hold at most `buyIns` largest buy-ins; 0 once
// it holds that.
inline double LargestTopUp(double stack, double largestBuyIn, int buyIns) {
    return std::max(0.0, largestBuyIn * buyIns - stack);
}

} // namespace rules
