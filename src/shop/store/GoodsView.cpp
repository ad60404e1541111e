/*
 * Fills the view of one product from its data, with the VIP or the free figures as the caller's
 * flag says. The heap pictures depend on Idx, so it has to be set before SetValue runs.
 */
#include "shop/store/GoodsView.h"

#include "shop/Pictures.h"

namespace shop {

Sprite GoodsView::PictureOf(const ShopItemData& item, bool forVip) {
    constexpr int vipSizes = 3;
    switch (item.BaseType) {
    // An item with Idx 1 gets heap 1, or heap 1 + 3 = 4 for a VIP buyer.
    case EnumItemType::Chip: return ChipHeap(item.Idx + (forVip ? vipSizes : 0));
    case EnumItemType::Gold: return GoldHeap(item.Idx + 1);
    case EnumItemType::Vip: return VipSprite;
    default: return {};
    }
}

void GoodsView::SetValue(const ShopItemData& item, bool forVip) {
    goodsImage->SetSprite(PictureOf(item, forVip));
    SetProperty("days", item.BaseType == EnumItemType::Vip ? item.VipDay : 0);
    SetProperty("struck", item.BaseType == EnumItemType::Chip);
    if (item.BaseType == EnumItemType::Chip) {
        const QString before = forVip ? item.ChipBeforeChipVip() : item.ChipBeforeChipFree();
        const QString after = forVip ? item.ChipAfterChipVip() : item.ChipAfterChipFree();
        // When both texts are equal there is nothing to compare, so the earlier amount is left
        // out.
        caption->SetText(before == after ? QString() : before);
        amount->SetText(after);
    } else if (item.BaseType == EnumItemType::Gold) {
        caption->SetText(item.ChipBeforePremium());
        amount->SetText(item.ChipAfterPremium());
    } else {
        caption->SetText(item.VipDayFree());
        // Chips that come with the VIP days are shown as an extra, and the line stays empty when
        // there are none.
        amount->SetText(item.NetValFree > 0 ? "+ " + item.ChipValueVipFree() : QString());
    }
    bonusPercent->SetActive((forVip ? item.PercentBonusVip : item.PercentBonusFree) > 0);
    bonusPercentText->SetText(forVip ? item.BonusPercentTextVip() : item.BonusPercentTextFree());
}

} // namespace shop
