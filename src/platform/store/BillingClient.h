#pragma once

// The store's in-app billing for consumable products, stood in for by the local service. A paid purchase
// stays pending at the store, and is reported again, until the app confirms it.

#include "core/NamedEnum.h"
#include "platform/net/Network.h"
#include "platform/store/PaymentSheet.h"

#include <QJsonObject>

namespace platform {

NAMED_ENUM(BillingFailure, BillingUnavailable, NoProductsAvailable, AppNotKnown);
NAMED_ENUM(PurchaseFailure, StoreUnreachable, ProductUnavailable, PaymentRefused);

struct StoreProduct {
    QString id;
    QString priceText;
    QString currencyCode;
};

struct StorePurchase {
    QString productId;
    // JSON whose "Payload" is JSON with the signed record ("json") and its "signature". Never to be logged.
    QString receipt;
    QString purchaseToken;
};

class StoreListener {
public:
    enum class Handling { Complete, Pending };

    virtual ~StoreListener() = default;

    // With the products that can be bought.
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(BillingFailure reason, const QString& message) = 0;
    virtual Handling ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseCancelled(const QString& productId) = 0;
    virtual void OnPurchaseFailed(const QString& productId, PurchaseFailure reason) = 0;
    // The store has not said how the payment went. If it was made, it is among the pending purchases.
    virtual void OnDeferredPurchase(const QString& productId) = 0;
};

class BillingClient : private core::Trackable {
public:
    struct Configuration {
        QStringList productIds;
        QString obfuscatedAccountId;
        QString obfuscatedProfileId;
    };

    // Starts at once; the listener hears of it later.
    BillingClient(Network& network, PaymentSheet sheet, StoreListener& listener, Configuration configuration);

    void InitiatePurchase(const QString& productId);
    void ConfirmPendingPurchase(const StorePurchase& purchase);
    // Reports every pending purchase of the signed-in player, then tells whether the store answered.
    void DeliverPending(std::function<void(bool answered)> onDone);

private:
    void OnProducts(const HttpResponse& response);
    void Buy(const QString& productId);
    void Deliver(const QJsonObject& payload);
    void Post(const QString& action, TextMap fields, protocol::HttpCallback onDone);

    Network& network;
    PaymentSheet sheet;
    StoreListener& listener;
    Configuration configuration;
};

} // namespace platform
