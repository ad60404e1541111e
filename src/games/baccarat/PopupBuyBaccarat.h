#pragma once

// Baccarat's buy-in window: a seat or a place around the board buys its chips for the bets.

#include "games/table/Games.h"
#include "table/popups/PopupBuyIn.h"

namespace games {

class PopupBuyBaccarat : public PopupBuyBoard, public Single<PopupBuyBaccarat> {
public:
    using PopupBuyBoard::PopupBuyBoard;

    // Opens with no room or player.
    void TestBuyPlayer(double chips, double buymin, double buymax, int sit);
};

} // namespace games
