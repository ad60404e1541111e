#pragma once

// The shop's Purchased tab: the web checkout's orders and the vault's items that wait to be claimed.

#include "shop/purchases/RowPurchased.h"

namespace shop {

class PurchasedPage : public Component {
public:
    using Component::Component;

    // From the lists as they were last loaded.
    void Redraw();
    void Clear();

    Ref<Button> buttonRefresh = Bind("buttonRefresh");
    Ref<Button> buttonHistory = Bind("buttonHistory");
    core::Signal<const backend::Coda&> onClaimCoda;
    core::Signal<const platform::VaultItem&> onClaimVaultItem;

private:
    RowPurchased& AddRow();

    Ref<ScrollView> scrollRectInventory = Bind("scrollRectInventory");
    Ref<Node> noItemPanel = Bind("noItemPanel");
    Pool<RowPurchased> rows{node, "purchased_", "purchashed item"};
};

} // namespace shop
