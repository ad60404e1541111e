/*
 * Compares a player's hand with the banker's under two games' rules, then turns the outcomes into
 * chips. The comparisons yield only an outcome and a multiple; SettleBank applies them to the
 * stakes, looking at all claims together because the banker's funds are shared.
 */
#include "rules/BankerRules.h"

#include <numeric>

namespace rules {
namespace {

using namespace CardUtil;

constexpr int SpecialMultiple = 2;

BankerResult Won(int multiple) {
    return {BankerResult::Win, multiple};
}

} // namespace

BankerResult BQiuResult(const QiuHand& player, const QiuHand& banker) {
    const EnumQiuSpecial ownSpecial = GetQiuSpecial(player), bankerSpecial = GetQiuSpecial(banker);
    // The specials are listed best first, and None comes last.
    if (ownSpecial != EnumQiuSpecial::None)
        return ownSpecial < bankerSpecial ? Won(SpecialMultiple) : BankerResult{};
    if (bankerSpecial != EnumQiuSpecial::None)
        return {};

    // With the higher pair first on both sides, high meets high and low meets low, however the
    // hands were split.
    const QiuHand own = FixIndex(player), bank = FixIndex(banker);
    int better = 0, worse = 0;
    for (const int pair : {0, 2}) {
        const int ownValue = GetPairValue(own[pair], own[pair + 1]);
        const int bankValue = GetPairValue(bank[pair], bank[pair + 1]);
        better += ownValue > bankValue ? 1 : 0;
        worse += ownValue < bankValue ? 1 : 0;
    }
    // Pairs of 9 and 5 beat 8 and 5; 9 and 3 against 8 and 5 is a draw; two equal pairs lose, as
    // the banker takes ties.
    if (better > 0 && worse == 0)
        return Won(1);
    return better > 0 ? BankerResult{BankerResult::Draw} : BankerResult{};
}

CemeHand CemeHandOf(int tile1, int tile2) {
    if (IsSixPair(tile1, tile2))
        return {CemeRank::Six};
    if (IsTwinPair(tile1, tile2))
        return {CemeRank::Twin};
    return {CemeRank::Plain, GetPairValue(tile1, tile2)};
}

BankerResult BCemeResult(CemeHand player, CemeHand banker, const CemeMultiples& multiples) {
    // Equal six pairs or equal twins go to the banker; only plain hands of the same rank are
    // compared by value.
    const bool wins = player.rank != banker.rank
                          ? player.rank > banker.rank
                          : player.rank == CemeRank::Plain && player.value > banker.value;
    if (!wins)
        return {};
    switch (player.rank) {
    case CemeRank::Six: return Won(multiples.six);
    case CemeRank::Twin: return Won(multiples.twin);
    case CemeRank::Plain: break;
    }
    return Won(player.value == 9 ? multiples.nine : multiples.plain);
}

BankSettlement SettleBank(BankChips bank, const std::vector<BankClaim>& claims) {
    __extension__ using Wide = __int128;
    BankSettlement settlement;
    BankChips lost = 0, owed = 0;
    for (const BankClaim& claim : claims) {
        lost += claim.result.outcome == BankerResult::Lose ? claim.stake : 0;
        owed += claim.result.outcome == BankerResult::Win ? claim.stake * claim.result.multiple : 0;
    }
    // The totals must be complete before any win is computed. With a bank of 100, a lost stake of
    // 50 and wins of 100 and 200 owed, 150 is available, so the winners get 50 and 100.
    const BankChips available = bank < 0 ? owed : std::min(owed, bank + lost);
    for (const BankClaim& claim : claims) {
        const BankChips due =
            claim.result.outcome == BankerResult::Win ? claim.stake * claim.result.multiple : 0;
        // The product is formed in 128 bits because two chip amounts multiplied can exceed 64; the
        // quotient fits again, being no more than `due`. Without winners `owed` is 0, and the test
        // avoids dividing by it.
        const BankChips won = owed == 0 ? 0 : BankChips(Wide(due) * available / owed);
        settlement.won.push_back(won);
        settlement.returned.push_back(claim.result.outcome == BankerResult::Lose ? 0 : claim.stake + won);
    }
    // Uses the rounded wins actually paid, so chips lost to rounding stay with the banker.
    settlement.bankerGain =
        lost - std::accumulate(settlement.won.begin(), settlement.won.end(), BankChips(0));
    return settlement;
}

} // namespace rules
