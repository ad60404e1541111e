/*
 * Carries purchases between the app's listener and the store's HTTP actions. The constructor asks
 * for the products; a purchase then runs from a fresh product query through the payment sheet to
 * "buy". Paid purchases, whether just bought or still pending, go through Deliver, which hands
 * them to the listener and confirms those it completes. The network and the listener are held by
 * reference and must outlive the client.
 */
#include "platform/store/BillingClient.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace platform {
namespace {

// Gives an empty list both for a failed request and for a body that is no JSON array, so callers
// check the response to tell a failure from an empty answer.
QJsonArray ListIn(const HttpResponse& response) {
    return response.Succeeded() ? QJsonDocument::fromJson(response.body).array() : QJsonArray();
}

QString Compact(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace

BillingClient::BillingClient(Network& network, PaymentSheet sheet, StoreListener& listener,
                             Configuration setup)
    : network(network), sheet(std::move(sheet)), listener(listener), configuration(std::move(setup)) {
    // Reads the member, since the parameter has been moved from by now.
    Post("products", {{"ids", configuration.productIds.join(',')}},
         [this](const HttpResponse& response) { OnProducts(response); });
}

void BillingClient::OnProducts(const HttpResponse& response) {
    std::vector<StoreProduct> products;
    for (const QJsonValue product : ListIn(response))
        products.push_back(
            {product["id"].toString(), product["priceText"].toString(), product["currency"].toString()});
    // Must come before the general failure test, which would also catch this status and report
    // BillingUnavailable.
    if (response.status == protocol::NotFound)
        listener.OnInitializeFailed(BillingFailure::AppNotKnown, {});
    else if (!response.Succeeded())
        listener.OnInitializeFailed(BillingFailure::BillingUnavailable, response.ErrorText());
    else if (products.empty())
        listener.OnInitializeFailed(BillingFailure::NoProductsAvailable, {});
    else
        listener.OnInitialized(products);
}

void BillingClient::InitiatePurchase(const QString& productId) {
    // Asked afresh, because what a product holds depends on whether its buyer is VIP by now.
    Post("products", {{"ids", productId}}, [this, productId](const HttpResponse& response) {
        const QJsonArray products = ListIn(response);
        // An empty list after a successful answer means the product is not on sale; otherwise the
        // store could not be asked.
        if (products.isEmpty())
            return listener.OnPurchaseFailed(productId, response.Succeeded()
                                                            ? PurchaseFailure::ProductUnavailable
                                                            : PurchaseFailure::StoreUnreachable);
        // Only one id was asked for, so the first entry is the product. Nothing is bought until
        // the sheet answers with true.
        sheet({products[0]["title"].toString(), products[0]["priceText"].toString()},
              Guard([this, productId](bool accepted) {
                  if (accepted)
                      Buy(productId);
                  else
                      listener.OnPurchaseCancelled(productId);
              }));
    });
}

void BillingClient::Buy(const QString& productId) {
    Post("buy", {{"productId", productId}}, [this, productId](const HttpResponse& response) {
        if (response.Succeeded())
            Deliver(QJsonDocument::fromJson(response.body).object());
        else if (response.IsConnectionError())
            listener.OnDeferredPurchase(productId);
        else
            listener.OnPurchaseFailed(productId, PurchaseFailure::PaymentRefused);
    });
}

void BillingClient::DeliverPending(std::function<void(bool)> onDone) {
    Post("pending", {}, [this, onDone](const HttpResponse& response) {
        // On a failed request the list is empty, so nothing is delivered and onDone gets false. On
        // success onDone runs after the listener has seen every purchase.
        for (const QJsonValue payload : ListIn(response))
            Deliver(payload.toObject());
        onDone(response.Succeeded());
    });
}

// The payload's "json" is itself JSON text and is parsed a second time for the product and token.
// The receipt wraps the whole payload as a string under "Payload", so its reader must parse twice
// too.
void BillingClient::Deliver(const QJsonObject& payload) {
    const QJsonDocument record = QJsonDocument::fromJson(payload["json"].toString().toUtf8());
    const StorePurchase purchase{record["productId"].toString(),
                                 payload.isEmpty() ? QString() : Compact({{"Payload", Compact(payload)}}),
                                 record["purchaseToken"].toString()};
    // Handling::Pending leaves the confirmation to the app, which calls ConfirmPendingPurchase
    // once it has granted the product.
    if (listener.ProcessPurchase(purchase) == StoreListener::Handling::Complete)
        ConfirmPendingPurchase(purchase);
}

void BillingClient::ConfirmPendingPurchase(const StorePurchase& purchase) {
    // The answer is ignored: a purchase whose confirmation got lost stays pending and is reported
    // again, so the listener must cope with seeing one token twice.
    Post("confirm", {{"purchaseToken", purchase.purchaseToken}}, [](const HttpResponse&) {});
}

// Adds the account and profile to the fields of every request, so callers pass only what is
// special to their action.
void BillingClient::Post(const QString& action, TextMap fields, protocol::HttpCallback onDone) {
    fields.Set("accountId", configuration.obfuscatedAccountId);
    fields.Set("profileId", configuration.obfuscatedProfileId);
    network.Http().Send(HttpRequest::Post(network.BaseUrl() + "store/" + action, {fields}), this,
                        std::move(onDone));
}

} // namespace platform
