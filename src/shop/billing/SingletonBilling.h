#pragma once

// Sells the shop's Google Play products through the store's billing, for the whole run. Purchases are
// delivered one after the other, since they share the reward window and the reward room's one waiting
// request.

#include "app/model/ShopItemData.h"
#include "app/model/User.h"
#include "shop/billing/PurchaseChain.h"

#include <deque>

namespace shop {

class SingletonBilling : public Component, public Single<SingletonBilling>, private platform::StoreListener {
public:
    // Its frames only follow the sign-in and popups, and a delivery wakes the loop.
    explicit SingletonBilling(Node& node) : Component(node) { KeepTheLoopAwake(false); }

    static SingletonBilling& Get();

    // Starts the billing once, with the products that are loaded by now. Each call also fetches what the
    // signed-in player has paid for and not received, unless that is known to be nothing.
    void Initialize(OnCallback onInitialized = {}, OnFailed onFailed = {});
    bool IsInitialized() const { return initialized; }
    void PurchaseProduct(const ShopItemData& data);

    // The products' prices have arrived.
    core::Signal<> onProductsReady;

private:
    void OnInitialized(const std::vector<platform::StoreProduct>& products) override;
    void OnInitializeFailed(platform::BillingFailure reason, const QString& message) override;
    Handling ProcessPurchase(const platform::StorePurchase& purchase) override;
    void OnPurchaseCancelled(const QString& productId) override;
    void OnPurchaseFailed(const QString& productId, platform::PurchaseFailure reason) override;
    void OnDeferredPurchase(const QString& productId) override;

    void OnFrame() override;
    void FollowSignIn();
    void FetchUndelivered();
    void FetchFromVault();
    void Enqueue(const Delivery& delivery);
    void Deliver(const Delivery& delivery);

    std::unique_ptr<platform::BillingClient> controller;
    bool initialized = false;
    OnCallback OnBillingInitialized;
    OnFailed OnBillingInitializeFailed;
    int count = 0;

    // All that follows is this player's.
    Ref<User> buyer;
    bool undeliveredPossible = true;
    // The orders that are waiting, under way or credited.
    QSet<QString> known;
    std::deque<Delivery> waiting;
    std::unique_ptr<PurchaseChain> chain;
};

} // namespace shop
