#pragma once

// The standard buy-in window, and what the buy-in windows of the tables with a betting board share.

#include "protocol/tables/Places.h"
#include "table/popups/PopupBuy.h"

namespace table {

using namespace protocol::literals;

// For the tables that name no buy-in of their own.
class PopupBuyIn : public PopupBuy, public Single<PopupBuyIn> {
public:
    explicit PopupBuyIn(Node& node) : PopupBuy(node, {.takesGolds = true}) {}

    void Show(int sit) { ShowBuy(sit); }
    // Opens with no room or player.
    void Test(double curChips, double buyMin, double buyMax);

private:
    void SendBuy(int sit, double amount) const override;
};

// What the tables with a betting board share; each has its own class on top of it.
class PopupBuyBoard : public PopupBuy {
public:
    explicit PopupBuyBoard(Node& node)
        : PopupBuy(node, {.vipNotice = VipNotice::ForNewSeatInVipRoom, .hidesBetOnCashOut = true}) {}

private:
    void SendBuy(int sit, double amount) const override {
        PIO::Send<protocol::places::Buy>("seat"_f = sit, "amount"_f = amount, "board"_f = 1);
    }
};

} // namespace table
