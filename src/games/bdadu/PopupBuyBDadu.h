#pragma once

// Bandar Dadu's buy-in window, in which a seated player tops up from the board too.

#include "games/table/Games.h"
#include "table/popups/PopupBuyIn.h"

namespace games::bdadu {

class PopupBuyBDadu : public PopupBuyBoard, public Single<PopupBuyBDadu> {
public:
    using PopupBuyBoard::PopupBuyBoard;

private:
    RoomLimits LimitsOf(const Room& room) const override { return room.Limits(EnumGameType::BDadu); }
};

} // namespace games::bdadu
