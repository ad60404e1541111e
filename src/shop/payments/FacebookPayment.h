#pragma once

// Buying through the social network's payment dialog, in the web build. The payment puts the item into the
// player's vault, from where it is claimed.

#include "app/model/ShopItemData.h"
#include "platform/store/CanvasPay.h"
#include "shop/Shop.h"
#include "shop/payments/ShopWindow.h"

namespace shop {

class FacebookPayment : public Component {
public:
    FacebookPayment(Node& node, ShopWindow& shop) : Component(node), shop(shop) {}

    void BuyFacebook(const ShopItemData& item);
    // Gives up a purchase whose dialog has not opened yet.
    void Abandon() { preparing.DropAll(); }
    void PayVaultItemConsume(const platform::VaultItem& item);

private:
    void FacebookCheckout(const platform::TextMap& result);
    void PayCalback(const platform::PayResult& response);
    void PurchaseError(const QString& reason);
    void OnClaimed(const platform::VaultItem& item, const RewardData& reward);

    ShopWindow& shop;
    core::CallbackScope preparing;
};

} // namespace shop
