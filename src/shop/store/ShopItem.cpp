#include "shop/store/ShopItem.h"

#include "shop/store/Offers.h"

namespace shop {

void ShopItem::SetValue(EnumShopChannel channel, const ShopItemData& item, OnCallback onSelected) {
    constexpr int priceDecimals = 2;
    // The free terms above, and for chips the VIP terms beside them, whoever buys.
    goods->SetValue(item, false);
    hotItem->SetActive(item.isHot);
    dcbLeft->SetActive(channel == EnumShopChannel::TLK);
    note->SetText(item.BaseType == EnumItemType::Vip ? SingletonLanguange::Get("ShopVipPerks")
                                                     : PerMillionText(item, channel, false));
    // The price that the checkout charges this buyer: a VIP buyer pays the VIP price for golds too, so a gold
    // pack priced at the free price would show a sum that the checkout does not take.
    buttonBuy->SetText(PriceText(item, channel, priceDecimals));
    buttonBuy->onClick.Set(this, std::move(onSelected));

    vipOffer->SetActive(item.BaseType == EnumItemType::Chip);
    chipImageChipVip->SetSprite(GoodsView::PictureOf(item, true));
    bonusPercentTextVip->SetText(item.PercentBonusVip > 0 ? "VIP " + item.BonusPercentTextVip() : "VIP");
    const QString vipBefore = item.ChipBeforeChipVip();
    chipBeforeChipVip->SetText(vipBefore);
    chipBeforeChipVip->SetActive(vipBefore != item.ChipAfterChipVip());
    chipAfterChipVip->SetText(item.ChipAfterChipVip());
    chipPerMChipVip->SetText(PerMillionText(item, channel, true));
}

} // namespace shop
