/*
 * Sells the shop's items through the store's billing client and queues paid purchases for the
 * signed-in player. They come from the store or from the vault, pass through Enqueue, which drops
 * orders it already knows, and wait until OnFrame starts a PurchaseChain for one at a time. An
 * order that fails is forgotten, so that Retry or a later fetch can queue it again. A change of
 * player clears the queue and the running chain.
 */
#include "shop/billing/SingletonBilling.h"

#include "backend/PIO.h"
#include "backend/ShopVault.h"
#include "platform/device/Device.h"
#include "shop/rewards/PopupReward.h"
#include "shop/sheets/PurchaseSheet.h"
#include "shop/support/PopupSupport.h"

#include <QCryptographicHash>

namespace shop {

using backend::PIO;
using platform::BillingFailure;

namespace {

// The store's product id is this prefix and the item's key: key "7" is sold as "item7".
// ProcessPurchase cuts the prefix off again.
const QString ProductPrefix = "item";

QString HashString(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
}

void Refuse(const QString& message) {
    core::LogError() << message;
    Inform(message);
}

const char* Explanation(BillingFailure reason) {
    if (reason == BillingFailure::BillingUnavailable)
        return "Billing disabled!";
    return reason == BillingFailure::NoProductsAvailable
               ? "No products available for purchase!"
               : "Is your App correctly uploaded on the relevant publisher console?";
}

} // namespace

SingletonBilling& SingletonBilling::Get() {
    return Instance ? *Instance : Spawn<SingletonBilling>(SceneManager().Persistent());
}

void SingletonBilling::Initialize(OnCallback onInitialized, OnFailed onFailed) {
    // A repeated call reports success at once and only looks for undelivered purchases.
    if (initialized) {
        Call(onInitialized);
        return FetchUndelivered();
    }
    OnBillingInitialized = std::move(onInitialized);
    OnBillingInitializeFailed = std::move(onFailed);
    // The callbacks are stored above this check because the early exit already uses the failure
    // one.
    if (!PIO::network || !User::Instance)
        return OnInitializeFailed(BillingFailure::BillingUnavailable, {});

    // The billing client gets a hash in place of the id: 64 upper-case hex digits, the same each
    // time for the same player.
    const QString account = HashString(User::Instance->connectId);
    platform::BillingClient::Configuration configuration{{}, account, account};
    for (const ShopItemData& item : PIO::Vault().shopItemDatas)
        if (item.Channel == EnumName(EnumShopChannel::GPY))
            configuration.productIds << ProductPrefix + item.Key;
    StoreListener& listener = *this;
    controller = std::make_unique<platform::BillingClient>(
        *PIO::network, PurchaseSheet::Of(EnumShopChannel::GPY), listener, configuration);
}

void SingletonBilling::OnInitialized(const std::vector<platform::StoreProduct>& products) {
    // Set before the listeners and callbacks below run, so that a purchase begun from one of them
    // is not refused as uninitialized.
    initialized = true;
    for (ShopItemData& item : PIO::Vault().shopItemDatas) {
        const auto product =
            std::ranges::find(products, ProductPrefix + item.Key, &platform::StoreProduct::id);
        // An item the store did not return is left as it was; PurchaseProduct refuses it unless
        // IsAvailable is set.
        if (product == products.end())
            continue;
        item.LocalizedPriceString = product->priceText;
        item.IsoCurrencyCode = product->currencyCode;
        item.IsAvailable = true;
    }
    onProductsReady.Emit();
    Call(OnBillingInitialized);
    FetchUndelivered();
}

void SingletonBilling::OnInitializeFailed(BillingFailure reason, const QString& message) {
    core::Log() << Explanation(reason);
    core::Log() << Format("Purchasing failed to initialize. Reason: {0}.", reason) +
                       (message.isEmpty() ? QString() : " More details: " + message);
    Call(OnBillingInitializeFailed, EnumName(reason), noErrorCode);
}

void SingletonBilling::PurchaseProduct(const ShopItemData& data) {
    if (!initialized)
        Refuse("Billing purchase failed, product not initialized or possibly billing is disabled");
    else if (!data.IsAvailable)
        Refuse("Buy product failed, either is not found or is not available for purchase");
    else
        controller->InitiatePurchase(ProductPrefix + data.Key);
}

SingletonBilling::Handling SingletonBilling::ProcessPurchase(const platform::StorePurchase& purchase) {
    core::Log() << "Checking purchase" << ++count;
    if (purchase.receipt.isEmpty()) {
        PopupManager::EPopupDialog().OKDialog({}, "Purchase failed", "Receipt not found");
        return Handling::Complete;
    }
    if (platform::Device::IsEditor())
        core::Log() << "Billing purchase success, on editor not implemented";
    else if (!platform::Device::IsAndroid())
        Inform("Purchase failed, unsupported platform");
    else
        Enqueue({purchase.productId.mid(ProductPrefix.size()),
                 GooglePurchaseData::FromReceipt(purchase.receipt), purchase});
    // Leaves the purchase unconfirmed; the chain confirms it once the vault has taken it.
    return Handling::Pending;
}

void SingletonBilling::OnPurchaseCancelled(const QString& productId) {
    // Cancelling was the player's own choice, so it is only logged, while OnPurchaseFailed also
    // shows a message.
    core::Log() << Format(
        "Purchase failed - Product: '{0}', Purchase failure reason: UserCancelled, Purchase "
        "failure details: {1}",
        productId, "The buyer cancelled the purchase.");
}

void SingletonBilling::OnPurchaseFailed(const QString&, platform::PurchaseFailure reason) {
    Refuse("Purchase failed, reason: " + EnumName(reason));
}

void SingletonBilling::OnDeferredPurchase(const QString& productId) {
    core::Log() << "Purchase of" << productId << "is deferred";
    // The purchase may still go through later, so the next FetchUndelivered has to ask again.
    undeliveredPossible = true;
    const auto support = [] { PopupManager::Get<PopupSupport>().Show(EnumSupportType::purchase); };
    PopupManager::EPopupDialog().GenericDialog("Alert044", "Information", {}, {"CS SUPPORT", support}, {},
                                               {"OK"});
}

// One purchase at a time, and only while no reward or dialog shows: two chains at once would share the one
// reward window and the one dialog, and a second chain's dialog would take the place of the first's Retry,
// leaving that purchase uncredited.
void SingletonBilling::OnFrame() {
    // Comes first, so that a former player's chain or queue is dropped before either is looked at.
    FollowSignIn();
    if (chain || waiting.empty() || PopupManager::IsShowing<PopupReward>() ||
        PopupManager::IsShowing<PopupDialog>())
        return;
    // A copy, since pop_front destroys the element that a reference would name.
    const Delivery next = waiting.front();
    waiting.pop_front();
    Deliver(next);
}

void SingletonBilling::FollowSignIn() {
    // With nobody signed in this test fails each time, so the queue stays empty until there is a
    // buyer.
    if (buyer && buyer.Get() == User::Instance.Get())
        return;
    buyer = User::Instance;
    undeliveredPossible = true;
    known.clear();
    waiting.clear();
    // What the dropped chain had not finished is still pending at the store or waiting in the
    // vault.
    chain.reset();
}

void SingletonBilling::FetchUndelivered() {
    FollowSignIn();
    // Reading the flag also clears it, so further calls ask nothing until a failure, a deferred
    // purchase or a new player sets it. Without a buyer the flag is left untouched.
    if (!buyer || !std::exchange(undeliveredPossible, false))
        return;
    // The store first, so that a purchase which both know is confirmed there too.
    controller->DeliverPending(buyer->Guard([this](bool answered) {
        // An answer must not clear the flag, which a failed chain may have set while the store was
        // being asked.
        undeliveredPossible = undeliveredPossible || !answered;
        FetchFromVault();
    }));
}

void SingletonBilling::FetchFromVault() {
    if (!PIO::client)
        return;
    const auto onItems = [this](const std::vector<platform::VaultItem>& items) {
        for (const platform::VaultItem& item : items)
            if (item.properties.GetString("Channel") == EnumName(EnumShopChannel::GPY))
                Enqueue({item.itemKey, {.orderId = item.id}});
    };
    const auto onFailed = [this](const platform::ServiceError&) { undeliveredPossible = true; };
    PIO::client->GetVault().Refresh({PIO::Session(), Guard(onItems), Guard(onFailed)});
}

void SingletonBilling::Enqueue(const Delivery& delivery) {
    // Must precede the lookup, because a change of player empties the known orders.
    FollowSignIn();
    if (!buyer || known.contains(delivery.data.orderId))
        return;
    // Stays known while queued, running and after a credit; only a failure or a change of player
    // removes it.
    known.insert(delivery.data.orderId);
    waiting.push_back(delivery);
    // Delivery happens in OnFrame, so the engine is woken to run a frame.
    Engine::Current().WakeUp();
}

void SingletonBilling::Deliver(const Delivery& delivery) {
    const auto onEnded = [this, orderId = delivery.data.orderId](bool credited) {
        if (!credited) {
            // Otherwise Enqueue would drop the order as a duplicate when Retry or a fetch brings
            // it back.
            known.remove(orderId);
            undeliveredPossible = true;
        }
        // Destroys the chain from within its own End and lets OnFrame start the next one.
        chain.reset();
    };
    // Retry is pressed after the chain has ended, so it keeps its own copy of the delivery and is
    // guarded by this object.
    const auto onRetry = [this, delivery] {
        core::Log() << "Trying to reload purchased item ...";
        Enqueue(delivery);
    };
    // Only a chain that began with a store purchase calls this, so the optional holds a value.
    const auto confirm = [this, delivery] { controller->ConfirmPendingPurchase(*delivery.purchase); };
    chain =
        std::make_unique<PurchaseChain>(delivery, PurchaseChain::Callbacks{confirm, onEnded, Guard(onRetry)});
    // Started only once it is stored: an unknown item ends the chain inside Start, and the reset
    // in onEnded must find it here.
    chain->Start();
}

} // namespace shop
