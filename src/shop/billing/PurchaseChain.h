#pragma once

// Carries one store purchase to the player: the web service validates it, the vault takes it, only then is it
// confirmed with the store, and the reward room credits it. Whichever step fails, the purchase is still
// pending at the store or waiting in the vault.

#include "app/model/RewardData.h"
#include "platform/store/BillingClient.h"
#include "shop/Shop.h"
#include "shop/billing/GooglePurchaseData.h"

namespace shop {

struct Delivery {
    QString itemKey;
    GooglePurchaseData data;
    // Absent for a purchase that the vault has already.
    std::optional<platform::StorePurchase> purchase;
};

class PurchaseChain : private core::Trackable {
public:
    struct Callbacks {
        OnCallback confirmWithStore;
        // May end the chain's life.
        std::function<void(bool credited)> onEnded;
        // The player asks for another try, after the chain has ended.
        OnCallback onRetry;
    };

    PurchaseChain(Delivery delivery, Callbacks callbacks)
        : delivery(std::move(delivery)), callbacks(std::move(callbacks)) {}

    void Start();

private:
    // The reward window's waiting face, until the reward or a failure.
    void ShowWaiting();
    void ServerValidatePurchase();
    void OnConfirmPurchaseFailed(const QString& reason, bool canRetry);
    void PIOPurchase();
    void PayVaultConsumeItem();
    void PostDataGPL(const RewardData& reward) const;
    void End(bool credited);

    Delivery delivery;
    Callbacks callbacks;
};

} // namespace shop
