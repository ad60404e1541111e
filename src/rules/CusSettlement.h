#pragma once

// What a Cus loser pays the player who went out first. The table, the service and the practice table all
// price a round with this one rule.

#include "rules/RMCard.h"

#include <algorithm>

namespace rules {

// A table's prices follow from its smallest buy-in: a stake of a tenth of it for each card left, and ten
// stakes for each two.
inline constexpr int CusStakesPerBuyIn = 10;
inline constexpr int CusStakesPerTwo = 10;

inline int CountTwos(std::span<const RMCard> cards) {
    return int(std::ranges::count(cards, EnumCardRank::Two, &RMCard::rank));
}

// `stake` for each card left that is no two, `loseValue` for each two left, and twice `loseValue` for each
// two in the winner's last play; never more than `cap`, the chips that the loser has on the table.
template <class Amount>
Amount CusLoss(std::span<const RMCard> winnersLastPlay, std::span<const RMCard> cardsLeft, Amount stake,
               Amount loseValue, Amount cap) {
    const Amount twosLeft = Amount(CountTwos(cardsLeft));
    const Amount others = Amount(cardsLeft.size()) - twosLeft;
    const Amount owed =
        2 * loseValue * Amount(CountTwos(winnersLastPlay)) + loseValue * twosLeft + stake * others;
    return std::clamp(owed, Amount(0), std::max(cap, Amount(0)));
}

} // namespace rules
