#pragma once

// The buy-in window of the banker tables. It also takes the request for the banker's seat: first the
// conditions, then the chips that bring the stack up to the table's dealer minimum.

#include "games/table/Games.h"
#include "protocol/tables/Banker.h"
#include "table/popups/PopupBuy.h"

namespace games {

using namespace protocol::literals;

class PopupBandar : public PopupBuy, public Single<PopupBandar> {
public:
    static constexpr auto Template = "games/banker/PopupBandar.qml";
    explicit PopupBandar(Node& node);

    void ShowDealer(double inhand, double buyInDealer);
    void ShowCash(double inhand, bool testMode = false, double chips = 0);
    // Opens with no room or player.
    void TestDealer(double inhand, double buyInDealer, double chips);

private:
    void SendCashOut(double amount) const override {
        PIO::Send<protocol::banker::CashOut>("amount"_f = amount);
    }

private:
    void OnPresented(Mode mode) override;
    void PresentDealer(Offer next, double inhand, double buyInDealer, bool listsPlayerCount);
    void HandleNextDealer();
    void ShowAmountPage();

    Ref<Node> contentDealer = Bind("contentDealer");
    Ref<Node> contentBuy = Bind("contentBuy");
    Ref<Label> infoDealerText = Bind("infoDealerText");
    Ref<Button> buttonNextD = Bind("buttonNextD");
    Ref<Button> buttonCancelD = Bind("buttonCancelD");
};

} // namespace games
