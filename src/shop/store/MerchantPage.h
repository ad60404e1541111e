#pragma once

// The shop's first tab: the payment channels that this platform and player may use, and the chosen channel's
// catalogue in three sections.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "shop/store/ShopItem.h"

namespace shop {

class MerchantPage : public Component {
public:
    using Component::Component;

    // Chooses the channel tabs, and the one that is on.
    void ValidateMerchant();
    // Builds the catalogue of the tab that is on.
    void InitItems();
    void SnapTo(EnumItemType itemType);

    // The player has chosen a product and a channel, and confirmed both.
    core::Signal<EnumShopChannel, const ShopItemData&> onBuy;

private:
    struct Section : Component {
        using Component::Component;

        Ref<Node> cells = Bind("cells");
        int count = 0;
    };

    void OnCreated() override;
    Section* SectionOf(EnumItemType itemType) const;
    EnumShopChannel ChosenChannel() const;
    void OnShopItemSelected(EnumShopChannel channel, const ShopItemData& item);

    Ref<CustomToggleGroup> toggleGroupLeft = Bind("toggleGroupLeft");
    Ref<Toggle> tabGooglePlay = Bind("tabGooglePlay");
    Ref<Toggle> tabFacebook = Bind("tabFacebook");
    Ref<Toggle> tabPulsa = Bind("tabPulsa");
    Ref<Toggle> tabWallet = Bind("tabWallet");
    Ref<Toggle> tabBank = Bind("tabBank");
    Ref<Toggle> tabStore = Bind("tabStore");
    Ref<Button> btnChip = Bind("btnChip");
    Ref<Button> btnVip = Bind("btnVip");
    Ref<Button> btnGold = Bind("btnGold");
    Ref<ScrollView> scrollRectShop = Bind("scrollRectShop");
    Ref<Section> chipContainer = Bind("chipContainer");
    Ref<Section> vipContainer = Bind("vipContainer");
    Ref<Section> goldContainer = Bind("goldContainer");
    Ref<Node> noOffers = Bind("noOffers");
    Pool<ShopItem> cells{node, "shop_", "shop item"};
};

} // namespace shop
