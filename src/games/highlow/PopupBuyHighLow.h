#pragma once

// High-Low's buy-in window, whose cash-out goes by a message of the game's own.

#include "games/table/Games.h"
#include "protocol/tables/HighLow.h"
#include "table/popups/PopupBuy.h"

namespace games {

using namespace protocol::literals;

class PopupBuyHighLow : public PopupBuy, public Single<PopupBuyHighLow> {
public:
    explicit PopupBuyHighLow(Node& node)
        : PopupBuy(node, {.cancelWhileWaiting = true, .closeEase = Ease::InOutBack}) {}

private:
    void SendCashOut(double amount) const override {
        PIO::Send<protocol::highlow::CashOut>("amount"_f = amount);
    }
};

} // namespace games
