#pragma once

// Repeats a product, its price and the way of paying before a purchase starts.

#include "shop/Pictures.h"
#include "shop/store/GoodsView.h"
#include "shop/store/Offers.h"

namespace shop {

class PopupBuyItem : public Popup, public Single<PopupBuyItem> {
public:
    static constexpr auto Template = "shop/store/PopupBuyItem.qml";

    explicit PopupBuyItem(Node& node) : Popup(node, QuietClose) {}

    // `onBuyItem` runs once the window has closed through its buy button.
    void Show(EnumShopChannel channel, const ShopItemData& item, OnCallback onBuyItem) {
        if (IsShowing())
            return;
        goods->SetValue(item, BuyerIsVip());
        dcbImage->SetSprite(ChannelLogo(channel));
        labelPrice->SetText(PriceText(item, channel, 0));
        OnClick(btnCancel, [this] { Hide(); });
        OnClick(btnBuy, [this, onBuyItem] { Hide(onBuyItem); });
        Open();
    }

private:
    Ref<GoodsView> goods = Bind("goods");
    Ref<Image> dcbImage = Bind("dcbImage");
    Ref<Label> labelPrice = Bind("labelPrice");
    Ref<Button> btnBuy = Bind("btnBuy");
    Ref<Button> btnCancel = Bind("btnCancel");
};

} // namespace shop
