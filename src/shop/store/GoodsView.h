#pragma once

// A product's picture, amount and bonus, as both its cell and its confirmation show them.

#include "app/model/ShopItemData.h"
#include "shop/Shop.h"

namespace shop {

class GoodsView : public Component {
public:
    using Component::Component;

    // A VIP buyer's heap of chips is a few sizes larger.
    static Sprite PictureOf(const ShopItemData& item, bool forVip);

    void SetValue(const ShopItemData& item, bool forVip);

private:
    Ref<Image> goodsImage = Bind("goodsImage");
    Ref<Label> caption = Bind("caption");
    Ref<Label> amount = Bind("amount");
    Ref<Node> bonusPercent = Bind("bonusPercent");
    Ref<Label> bonusPercentText = Bind("bonusPercentText");
};

} // namespace shop
