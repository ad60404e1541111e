#pragma once

// The tiles of a deal: they go out to the seats, or lie there at once before one who came in after the deal
// went out; and those that a player who has folded would have had.

#include "games/qiuqiu/QiuQiuMessages.h"
#include "games/table/BetController.h"
#include "games/table/DominoHands.h"
#include "games/table/SeatRing.h"

namespace games {

class QiuQiuDeals : public Component {
public:
    using Component::Component;

    void HandleCard(const std::vector<CardData>& dealt);
    void HandleFolded(const std::vector<CardData>& missed);
    // Whether the next deal is of tiles that went out before the player came in.
    void SetMissedRoundStart(bool missed) { missedRoundStart = missed; }

private:
    Ref<SeatRing> seats = BindSelf();
    Ref<DominoHands> tiles = BindSelf();
    Ref<BetController> betController = Bind("betController");

    bool missedRoundStart = false;
};

} // namespace games
