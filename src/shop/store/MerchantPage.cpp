/*
 * Builds the catalogue of the chosen payment channel and leads a tap on a product to a purchase
 * request. ValidateMerchant decides which channel tabs show and turns one on; InitItems reads the
 * tab that is on, filters the shared product list and fills three sections from one pool of cells.
 * A tapped cell goes to OnShopItemSelected, which may first ask for the exact channel, and onBuy
 * is emitted only after the player confirms.
 */
#include "shop/store/MerchantPage.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "backend/ShopVault.h"
#include "platform/device/Device.h"
#include "shop/store/PopupBuyItem.h"
#include "shop/store/PopupChannels.h"

#include <QQuickItem>

namespace shop {

using platform::Device;
using enum EnumShopChannel;

void MerchantPage::OnCreated() {
    toggleGroupLeft->Init();
    toggleGroupLeft->OnChange.Set(this, [this](Toggle&) {
        // Tabs may change while the page is hidden, as ValidateMerchant does during opening, and
        // no list is built for that.
        if (IsActive())
            InitItems();
    });
    btnChip->onClick.Set(this, [this] { SnapTo(EnumItemType::Chip); });
    btnVip->onClick.Set(this, [this] { SnapTo(EnumItemType::Vip); });
    btnGold->onClick.Set(this, [this] { SnapTo(EnumItemType::Gold); });
}

void MerchantPage::ValidateMerchant() {
    if (Device::IsDesktop())
        core::LogError() << "Unsuported billing platform" << EnumName(Device::Current().kind);
    const bool webCheckout = Device::IsEditor() || WebCheckoutOn();
    const bool facebook = Device::IsWeb() && App::Config().fbshopenable;
    tabGooglePlay->SetActive(Device::IsAndroid() || Device::IsEditor());
    tabFacebook->SetActive(facebook);
    // The store channel stays as the page lays it out, whatever the checkout offers.
    for (Toggle* tab : {tabPulsa.Get(), tabWallet.Get(), tabBank.Get()})
        tab->SetActive(webCheckout);
    // A tab is turned on below even when the group is hidden, because ChosenChannel goes by the
    // tabs: an Android player without web checkout still gets GPY.
    toggleGroupLeft->SetActive(webCheckout || facebook);
    (Device::IsAndroid() ? tabGooglePlay : facebook ? tabFacebook : tabPulsa)->SetOn(true);
}

EnumShopChannel MerchantPage::ChosenChannel() const {
    const std::pair<Toggle*, EnumShopChannel> channels[] = {
        {tabGooglePlay, GPY}, {tabFacebook, FBC}, {tabWallet, GOP}, {tabBank, BNK}, {tabStore, ALF}};
    for (const auto& [tab, channel] : channels)
        if (tab->IsOn())
            return channel;
    // tabPulsa is not in the list above, so TLK stands for it and for the case that no tab is on.
    return TLK;
}

MerchantPage::Section* MerchantPage::SectionOf(EnumItemType itemType) const {
    switch (itemType) {
    case EnumItemType::Chip: return chipContainer;
    case EnumItemType::Vip: return vipContainer;
    case EnumItemType::Gold: return goldContainer;
    default: return nullptr;
    }
}

void MerchantPage::InitItems() {
    const EnumShopChannel channel = ChosenChannel();
    const auto sections = {chipContainer, vipContainer, goldContainer};
    cells.ResetAll();
    for (Section* section : sections)
        section->count = 0;
    for (ShopItemData& item : backend::PIO::Vault().shopItemDatas) {
        Section* section = SectionOf(item.BaseType);
        if (!section || !IsValidItem(item, channel))
            continue;
        // Writes into the vault's own record and counts only the items that passed the filter: if
        // the first chip product is left out, the second gets 0 and so the first heap picture.
        item.Idx = section->count++;
        ShopItem& cell = cells.GetPooledItem(section->cells);
        // The callback keeps a copy taken after Idx is set, so a later rebuild does not change
        // what this cell offers.
        cell.SetValue(channel, item, Guard([this, channel, item] { OnShopItemSelected(channel, item); }));
        cell.SetActive(true);
    }
    for (Section* section : sections)
        section->SetActive(section->count > 0);
    noOffers->SetActive(cells.Used().empty());
}

void MerchantPage::SnapTo(EnumItemType itemType) {
    // Cells added in this frame have not been laid out yet.
    for (const Section* section : {chipContainer, vipContainer, goldContainer})
        for (Node* layout : {section->cells.Get(), &section->node})
            dynamic_cast<QQuickItem&>(layout->Object()).ensurePolished();
    // Measured from the top, the distance to the bottom is the farthest the view may scroll: with
    // 500 left and a section at 620, contentY becomes 500. An empty section leaves the view at the
    // top.
    scrollRectShop->ScrollToTop();
    const double farthest = std::max(0.0, scrollRectShop->DistanceToBottom());
    const Section* target = SectionOf(itemType);
    if (target && target->count > 0)
        scrollRectShop->SetProperty("contentY", std::min(farthest, target->Property("y").toDouble()));
}

void MerchantPage::OnShopItemSelected(EnumShopChannel channel, const ShopItemData& item) {
    // A player who is VIP already gets the end date in local time instead of a purchase.
    if (item.BaseType == EnumItemType::Vip && BuyerIsVip()) {
        const QString end = User::Instance->vipDate.toLocalTime().toString(DateUtil::DateTimeFormat);
        return PopupManager::EPopupDialog().OKFormat("Alert055", {end}, "INFORMATION");
    }
    const auto confirm = Guard([this, item](EnumShopChannel chosen) {
        PopupManager::Get<PopupBuyItem>().Show(chosen, item,
                                               Guard([this, chosen, item] { onBuy.Emit(chosen, item); }));
    });
    // The tabs for ALF and GOP each cover several channels. ProductChannel gives the same name for
    // all channels of such a group, so the item fits whichever is picked.
    if (channel == ALF)
        PopupManager::Get<PopupChannels>().Show({ALF, IDM}, confirm);
    else if (channel == GOP)
        PopupManager::Get<PopupChannels>().Show({GOP, OVO, SHP, DNA}, confirm);
    else
        confirm(channel);
}

} // namespace shop
