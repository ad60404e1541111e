#pragma once

// The window in which a stood-in store asks the player to pay.

#include "app/model/Enums.h"
#include "platform/store/PaymentSheet.h"
#include "shop/Shop.h"

namespace shop {

class PurchaseSheet : public Popup, public Single<PurchaseSheet> {
public:
    static constexpr auto Template = "shop/sheets/PurchaseSheet.qml";

    // The sheet of that store, for its platform layer.
    static platform::PaymentSheet Of(EnumShopChannel store);

    explicit PurchaseSheet(Node& node) : Popup(node, QuietClose) {}

private:
    using OnChoice = std::function<void(bool accepted)>;

    void Show(EnumShopChannel store, const platform::PaymentOffer& offer, OnChoice onChosen);
    void Choose(bool accepted);
    void OnCloseClicked() override { Choose(false); }

    Ref<Label> itemTitle = Bind("itemTitle");
    Ref<Label> price = Bind("price");
    Ref<Button> buttonAccept = Bind("buttonAccept");
    OnChoice onChoice;
};

} // namespace shop
