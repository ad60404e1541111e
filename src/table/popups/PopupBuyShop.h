#pragma once

// Tells a player that chips, golds or a VIP pass are missing, with one button that leads towards the shop.

#include "table/popups/TablePopup.h"

namespace table {

class PopupBuyShop : public Popup, public Single<PopupBuyShop> {
public:
    static constexpr auto Template = "table/popups/PopupBuyShop.qml";
    explicit PopupBuyShop(Node& node) : Popup(node, {.openSound = EnumSound::buyin}) {}

    // `onShopClick` runs once the shop button has closed the prompt. A missing level opens nothing.
    void Show(EnumItemType itemType, OnCallback onShopClick);

private:
    Ref<Label> infoTitle = Bind("infoTitle");
    Ref<Button> btnBuyShop = Bind("btnBuyShop");
    Ref<Node> imageChip = Bind("imageChip");
    Ref<Node> imageVip = Bind("imageVip");
    Ref<Node> imageGold = Bind("imageGold");
};

} // namespace table
