#pragma once

// The buy-in windows of the tables that have no banker.

#include "protocol/tables/HighLow.h"
#include "table/popups/PopupBuy.h"

namespace table {

using namespace protocol::literals;

// QiuQiu, Gaple, Hold'em and Cus.
class PopupBuyIn : public PopupBuy, public Single<PopupBuyIn> {
public:
    explicit PopupBuyIn(Node& node) : PopupBuy(node, {.takesGolds = true}) {}

    void Show(int sit) { ShowBuy(sit); }
    // Opens with no room or player.
    void Test(double curChips, double buyMin, double buyMax);

private:
    void SendBuy(int sit, double amount) const override;
};

// What the tables with a betting board share.
class PopupBuyBoard : public PopupBuy {
public:
    explicit PopupBuyBoard(Node& node)
        : PopupBuy(node, {.vipNotice = VipNotice::ForNewSeatInVipRoom, .hidesBetOnCashOut = true}) {}

private:
    void SendBuy(int sit, double amount) const override {
        PIO::Send<protocol::places::Buy>("seat"_f = sit, "amount"_f = amount, "board"_f = 1);
    }
};

class PopupBuyBaccarat : public PopupBuyBoard, public Single<PopupBuyBaccarat> {
public:
    using PopupBuyBoard::PopupBuyBoard;

    // Opens with no room or player.
    void TestBuyPlayer(double chips, double buymin, double buymax, int sit);
};

class PopupBuyBDadu : public PopupBuyBoard, public Single<PopupBuyBDadu> {
public:
    using PopupBuyBoard::PopupBuyBoard;

private:
    RoomLimits LimitsOf(const Room& room) const override { return room.Limits(EnumGameType::BDadu); }
};

class PopupBuyHighLow : public PopupBuy, public Single<PopupBuyHighLow> {
public:
    explicit PopupBuyHighLow(Node& node)
        : PopupBuy(node, {.cancelWhileWaiting = true, .closeEase = Ease::InOutBack}) {}

private:
    void SendCashOut(double amount) const override {
        PIO::Send<protocol::highlow::CashOut>("amount"_f = amount);
    }
};

} // namespace table
