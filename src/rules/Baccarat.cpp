/*
 * Judges a deal by sorting all twelve areas into won and lost, then prices a stake from that
 * result. The order of the calls to `sort` is the order of the two lists, so moving one changes
 * the order of settlement.
 */
#include "rules/Baccarat.h"

#include "rules/QiuHand.h"

namespace rules {

using enum BaccaratArea;
using namespace CardUtil;

bool BaccaratResult::Won(BaccaratArea area) const {
    return std::ranges::count(won, area) > 0;
}

BaccaratResult JudgeBaccarat(const BaccaratDeal& deal) {
    const auto [p1, p2] = deal.player;
    const auto [b1, b2] = deal.banker;
    BaccaratResult result;
    const int p = result.playerValue = GetPairValue(p1, p2);
    const int b = result.bankerValue = GetPairValue(b1, b2);
    result.side = p > b ? BaccaratSide::Player : p < b ? BaccaratSide::Banker : BaccaratSide::Neither;

    const auto sort = [&](BaccaratArea area, bool wins) {
        (wins ? result.won : result.lost).push_back(area);
    };
    if (p == b) {
        for (const BaccaratArea area : {Draw, Player, Banker})
            sort(area, area == Draw);
        // On a tie both sides have the same value, so testing one is enough: at nine all, these
        // three win together with Draw.
        for (const BaccaratArea area : {Player9, Banker9, QiuQiu})
            sort(area, p == 9);
        for (const BaccaratArea area : {Player0, Banker0})
            sort(area, p == 0);
    } else {
        sort(Player, p > b);
        sort(Banker, b > p);
        sort(Draw, false);
        sort(QiuQiu, false);
        // The values differ here, yet two of these can still win: 9 against 0 pays Player9 and
        // Banker0.
        for (const auto& [area, wins] :
             {std::pair{Player0, p == 0}, {Banker0, b == 0}, {Player9, p == 9}, {Banker9, b == 9}})
            sort(area, wins);
    }
    sort(PlayerTwin, IsTwinPair(p1, p2));
    sort(BankerTwin, IsTwinPair(b1, b2));
    sort(Twin, IsTwinPair(p1, p2) && IsTwinPair(b1, b2));
    sort(Six, IsSixPair(p1, p2) && IsSixPair(b1, b2));
    return result;
}

std::int64_t BaccaratReturn(const BaccaratResult& result, BaccaratArea area, std::int64_t stake,
                            const BaccaratOdds& odds) {
    // With odds of 8, a winning stake of 100 brings back 900. A stake on Player or Banker is lost
    // on a tie, not returned.
    return result.Won(area) ? stake * (1 + odds[std::size_t(area)]) : 0;
}

} // namespace rules
