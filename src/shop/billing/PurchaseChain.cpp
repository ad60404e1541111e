/*
 * Takes one delivery through a row of asynchronous calls, where each good reply starts the next
 * step. A delivery with a store purchase begins at validation, one without at the reward room.
 * Success and failure both lead to End, which tells the owner whether the player was credited and
 * may destroy the chain. Replies are wrapped in Guard, since the chain may be gone when they come.
 */
#include "shop/billing/PurchaseChain.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "backend/RewardRoom.h"
#include "backend/ShopVault.h"
#include "core/Resources.h"
#include "shop/MenuLinks.h"
#include "shop/Posts.h"
#include "shop/rewards/PopupReward.h"

namespace shop {

using backend::PIO;
using PopupManager::EPopupDialog;

void PurchaseChain::Start() {
    // Without a store purchase the vault has the item already, so validation and the store's
    // confirmation are skipped.
    if (delivery.purchase)
        return ServerValidatePurchase();
    ShowWaiting();
    PayVaultConsumeItem();
}

void PurchaseChain::ShowWaiting() {
    PopupManager::Get<PopupReward>().Initialize("Processing purchase ...", "SHOP");
}

void PurchaseChain::ServerValidatePurchase() {
    const ShopItemData* item = PIO::Vault().GetShopItemData(delivery.itemKey);
    if (!item) {
        core::LogError() << "Purchase failed, item not found" << delivery.itemKey;
        EPopupDialog().OKDialog({}, "ERROR",
                                "Purchase failed, please contact cs\n id:" + delivery.data.orderId);
        return End(false);
    }
    ShowWaiting();
    // Relies on a signed-in user: SingletonBilling queues and starts deliveries only while it has
    // a buyer.
    const User& user = *User::Instance;
    const platform::TextMap fields{{"signature", delivery.data.inAppDataSignature},
                                   {"signed_data", delivery.data.inAppPurchaseData},
                                   {"userid", user.connectId},
                                   {"orderid", delivery.data.orderId},
                                   {"itemid", item->Key},
                                   {"itemname", item->ItemName},
                                   {"itemprice", ToText(item->BasePrice)},
                                   {"firstname", user.firstname},
                                   {"lastname", user.lastname},
                                   {"email", user.email},
                                   {"appver", core::Version()}};
    const auto onReply = [this](const QString& reply) {
        core::Log() << "Validate purchase result :" << reply;
        // Only the exact text "1" counts as valid. Any other reply is a verdict and offers no
        // Retry, while a post that failed may be tried again.
        if (reply == "1")
            PIOPurchase();
        else
            OnConfirmPurchaseFailed("Unable to purchase, invalid receipt", false);
    };
    const auto onFailed = [this](const QString& reason, int) {
        core::LogError() << "Post data failed " + reason;
        OnConfirmPurchaseFailed(reason, true);
    };
    backend::Http::PostGetData(App::Config().gpverifyurl, PurchaseTimeout, false, fields, Guard(onReply),
                               Guard(onFailed));
}

void PurchaseChain::OnConfirmPurchaseFailed(const QString& reason, bool canRetry) {
    // The dialog gets onRetry before End runs, because End may destroy the chain and its
    // callbacks.
    EPopupDialog().GenericDialog({}, "Information", "Purchase failed, reason: " + reason, {"Cancel"}, {},
                                 {canRetry ? "Retry" : QString(), callbacks.onRetry});
    End(false);
}

void PurchaseChain::PIOPurchase() {
    const auto onTaken = [this] {
        // Until here the purchase is pending at the store and can be delivered again. From here
        // the vault has it, so if the next step fails it is found there.
        callbacks.confirmWithStore();
        PayVaultConsumeItem();
    };
    const auto onRefused = [this](const QString&, int) {
        EPopupDialog().OKCancel("Alert045", "Warning", {}, {});
        End(false);
    };
    PIO::Vault().PayVaultBuyGoogle(delivery.data.inAppPurchaseData, delivery.data.inAppDataSignature,
                                   Guard(onTaken), Guard(onRefused));
}

void PurchaseChain::PayVaultConsumeItem() {
    const auto onCredited = [this](const RewardData& reward) {
        core::Log() << "PAYVAULT CONFIRM PURCHASE SUCCESS";
        PostDataGPL(reward);
        // Runs when the reward window hides, by which time the chain is normally gone. So it
        // copies chipAfter and is guarded by the user; guarded by the chain, the new balance would
        // be lost.
        const auto onHide = [chips = reward.chipAfter] {
            User::Instance->chips = chips;
            Call(MenuLinks::Get().RefreshProfile);
        };
        PopupManager::Get<PopupReward>().GetReward(reward, "PURCHASE COMPLETED", delivery.data.orderId,
                                                   User::Instance->Guard(onHide));
        End(true);
    };
    const auto onFailed = [this](const QString& reason, int) {
        EPopupDialog().OKCancel({}, "INFORMATION", "Failed to receive item, " + reason, {});
        End(false);
    };
    PIO::Rewards().PayVaultGooglePurchase(delivery.itemKey, Guard(onCredited), Guard(onFailed));
}

void PurchaseChain::PostDataGPL(const RewardData& reward) const {
    // Nothing waits for this report: no callback is passed, and a failure is only logged without
    // touching the credit.
    Report(App::Config().gpcompleteurl, {{"orderid", delivery.data.orderId},
                                         {"cvalue", ToText(reward.chipValue)},
                                         {"cbefore", ToText(reward.chipBefore)},
                                         {"cafter", ToText(reward.chipAfter)},
                                         {"dayval", ToText(reward.vipValue)},
                                         {"vbefore", reward.vipBefore},
                                         {"vafter", reward.vipAfter},
                                         {"gvalue", ToText(reward.goldValue)},
                                         {"gbefore", ToText(reward.goldBefore)},
                                         {"gafter", ToText(reward.goldAfter)}});
}

void PurchaseChain::End(bool credited) {
    // After a credit the window stays, since it now shows the reward.
    if (!credited)
        PopupManager::Get<PopupReward>().Hide();
    // The callback is moved out of the chain before it runs, because it may destroy the chain that
    // held it. Touch no member after this line, nor after a call to End. End must run once per
    // chain: a second call would find an empty function and throw.
    std::exchange(callbacks.onEnded, {})(credited);
}

} // namespace shop
