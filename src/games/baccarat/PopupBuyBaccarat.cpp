/*
 * Fills the buy-in window from bare numbers, with a ladder of just the minimum and maximum.
 */
#include "games/baccarat/PopupBuyBaccarat.h"

namespace games {

void PopupBuyBaccarat::TestBuyPlayer(double chips, double buymin, double buymax, int sit) {
    Present({.roomTitle = "TEST PLAYER MODE",
             .ladder = {buymin, buymax},
             .balance = chips,
             .sit = sit,
             .vipNotice = sit > 0},
            0);
}

} // namespace games
