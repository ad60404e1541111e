/*
 * Shows a buy-in window with two pages, one with the conditions for the banker's seat and one with
 * the amounts. A dealer request goes through PresentDealer, which works out the amounts and fills
 * in the conditions, and OnPresented picks the page by mode. The next button then leads a VIP on
 * to the amounts and a user without VIP to the shop.
 */
#include "games/banker/PopupBandar.h"

#include "app/util/Util.h"
#include "table/popups/PopupBuyShop.h"

namespace games {

PopupBandar::PopupBandar(Node& node)
    : PopupBuy(node, {.vipNotice = VipNotice::Never,
                      .cancelWhileWaiting = true,
                      .betweenRoundsOnly = true,
                      .firstRungWhenUncovered = true,
                      .closeEase = Ease::InOutBack}) {
    OnClick(buttonNextD, [this] { HandleNextDealer(); });
    OnClick(buttonCancelD, [this] { Hide(); });
}

void PopupBandar::ShowDealer(double inhand, double buyInDealer) {
    if (HasRoomAndUser())
        PresentDealer({.roomTitle = PIO::currentRoom->AsString().toUpper(),
                       .balance = User::Instance->chips,
                       .vipNotice = !User::Instance->IsVip()},
                      inhand, buyInDealer, true);
}

void PopupBandar::TestDealer(double inhand, double buyInDealer, double chips) {
    PresentDealer({.roomTitle = "TEST MODE", .balance = chips}, inhand, buyInDealer, false);
}

void PopupBandar::ShowCash(double inhand, bool testMode, double chips) {
    if (HasRoomAndUser())
        ShowCashOut(inhand, testMode, chips);
}

void PopupBandar::PresentDealer(Offer next, double inhand, double buyInDealer, bool listsPlayerCount) {
    // A stack of 300 against a minimum of 1000 offers 700 and 1400. A stack that already covers
    // the minimum would give nothing or less, so the whole minimum is offered instead: 1000 and
    // 2000.
    const double topUp = inhand < buyInDealer ? buyInDealer - inhand : buyInDealer;
    next.mode = Mode::Dealer;
    next.ladder = {topUp, 2 * topUp};
    if (!Present(std::move(next)))
        return;

    QStringList lines{"Syarat menjadi Bandar", "- Aktif VIP Member",
                      "- Minimum Chips " + Util::FormatNumber(buyInDealer)};
    if (listsPlayerCount)
        lines << "- Minimal 2 Player";
    lines << "- Bandar bergantian sesuai urutan pemain";
    infoDealerText->SetText(lines.join('\n'));
}

void PopupBandar::OnPresented(Mode mode) {
    if (mode != Mode::Dealer)
        return ShowAmountPage();
    contentBuy->SetActive(false);
    contentDealer->SetActive(true);
}

void PopupBandar::ShowAmountPage() {
    contentDealer->SetActive(false);
    contentBuy->SetActive(true);
    Audio::PlayOneShot(EnumSound::buyin);
}

void PopupBandar::HandleNextDealer() {
    // A missing user passes as well, since TestDealer opens the window without one.
    if (!User::Instance || User::Instance->IsVip())
        return ShowAmountPage();
    Hide(true, [] {
        PopupManager::Get<PopupBuyShop>().Show(EnumItemType::Vip,
                                               [] { TableHost::Get<TableMenu>().OnHomeClicked(); });
    });
}

} // namespace games
