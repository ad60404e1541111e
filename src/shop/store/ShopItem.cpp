#include "shop/store/ShopItem.h"

#include "shop/store/Offers.h"

namespace shop {

void ShopItem::SetValue(EnumShopChannel channel, const ShopItemData& item, OnCallback onSelected) {
    constexpr int priceDecimals = 2;
    // The web checkout charges a VIP buyer the VIP price, so the goods and the price per million beside it
    // are the VIP terms too, and the VIP offer below would only repeat them.
    const bool vipTerms = IsWebCheckout(channel) && BuyerIsVip();
    goods->SetValue(item, vipTerms);
    hotItem->SetActive(item.isHot);
    dcbLeft->SetActive(channel == EnumShopChannel::TLK);
    note->SetText(item.BaseType == EnumItemType::Vip ? SingletonLanguange::Get("ShopVipPerks")
                                                     : PerMillionText(item, channel, vipTerms));
    buttonBuy->SetText(PriceText(item, channel, priceDecimals));
    buttonBuy->onClick.Set(this, std::move(onSelected));

    vipOffer->SetActive(item.BaseType == EnumItemType::Chip && !vipTerms);
    chipImageChipVip->SetSprite(GoodsView::PictureOf(item, true));
    bonusPercentTextVip->SetText(item.PercentBonusVip > 0 ? "VIP " + item.BonusPercentTextVip() : "VIP");
    chipAfterChipVip->SetText(item.ChipAfterChipVip());
    chipPerMChipVip->SetText(PerMillionText(item, channel, true));
}

} // namespace shop
