#include "shop/store/ShopItem.h"

#include "shop/store/Offers.h"

namespace shop {

void ShopItem::SetValue(EnumShopChannel channel, const ShopItemData& item, OnCallback onSelected) {
    constexpr int priceDecimals = 2;
    goods->SetValue(item, false);
    hotItem->SetActive(item.isHot);
    dcbLeft->SetActive(channel == EnumShopChannel::TLK);
    note->SetText(item.BaseType == EnumItemType::Vip ? SingletonLanguange::Get("ShopVipPerks")
                                                     : PerMillionText(item, channel, false));
    buttonBuy->SetText(PriceText(item, channel, priceDecimals));
    buttonBuy->onClick.Set(this, std::move(onSelected));

    vipOffer->SetActive(item.BaseType == EnumItemType::Chip);
    chipImageChipVip->SetSprite(GoodsView::PictureOf(item, true));
    bonusPercentTextVip->SetText(item.PercentBonusVip > 0 ? "VIP " + item.BonusPercentTextVip() : "VIP");
    chipAfterChipVip->SetText(item.ChipAfterChipVip());
    chipPerMChipVip->SetText(PerMillionText(item, channel, true));
}

} // namespace shop
