#pragma once

// One product's cell in the catalogue.

#include "shop/store/GoodsView.h"

namespace shop {

class ShopItem : public Component {
public:
    static constexpr auto Template = "shop/store/ShopItem.qml";
    using Component::Component;

    void SetValue(EnumShopChannel channel, const ShopItemData& item, OnCallback onSelected);

private:
    Ref<GoodsView> goods = Bind("goods");
    Ref<Node> hotItem = Bind("hotItem");
    Ref<Node> dcbLeft = Bind("dcbLeft");
    Ref<Label> note = Bind("note");
    Ref<Button> buttonBuy = Bind("buttonBuy");

    // What a VIP buyer gets of a pack of chips.
    Ref<Node> vipOffer = Bind("vipOffer");
    Ref<Image> chipImageChipVip = Bind("chipImageChipVip");
    Ref<Label> bonusPercentTextVip = Bind("bonusPercentTextVip");
    Ref<Label> chipBeforeChipVip = Bind("chipBeforeChipVip");
    Ref<Label> chipAfterChipVip = Bind("chipAfterChipVip");
    Ref<Label> chipPerMChipVip = Bind("chipPerMChipVip");
};

} // namespace shop
