/*
 * Fills one shared prompt for the missing item, then opens it with the caller's callback tied to
 * the shop button.
 */
#include "table/popups/PopupBuyShop.h"

namespace table {

void PopupBuyShop::Show(EnumItemType itemType, OnCallback onShopClick) {
    using enum EnumItemType;
    if (IsShowing() || itemType == Level)
        return;
    // Other item types keep the previous texts and, below, show none of the three images.
    if (itemType == Chip || itemType == Gold || itemType == Vip) {
        infoTitle->SetText(SingletonLanguange::Get(itemType == Vip ? "Alert019" : "Alert016"));
        btnBuyShop->SetText(itemType == Vip ? "BUY VIP PASS" : "BUY CHIPS");
    }
    imageChip->SetActive(itemType == Chip);
    imageVip->SetActive(itemType == Vip);
    imageGold->SetActive(itemType == Gold);
    OnClick(btnBuyShop, [this, onShopClick] { Hide(onShopClick); });
    Open();
}

} // namespace table
