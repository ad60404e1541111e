/*
 * Buys through Facebook's payment dialog, and separately credits what has reached the player's
 * vault. BuyFacebook fetches the product's details, FacebookCheckout opens the payment with them
 * and PayCalback judges the answer; failures along this path end in PurchaseError. A completed
 * payment is only announced to the shop. The reward itself comes through PayVaultItemConsume, and
 * OnClaimed then reports and shows it.
 */
#include "shop/payments/FacebookPayment.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "backend/RewardRoom.h"
#include "backend/ShopVault.h"
#include "core/Resources.h"
#include "shop/Posts.h"
#include "shop/sheets/PurchaseSheet.h"

namespace shop {

using backend::PIO;
using platform::TextMap;
using platform::VaultItem;

namespace {

TextMap PurchaseArguments(const ShopItemData& item) {
    // Nothing is inserted between the domain and the app id, so the configured values must bring
    // their own separator.
    const QString pictures = App::Config().domain + App::Config().ioappid + "/img/";
    // Both stay empty for an item that is neither VIP nor chips; its description is still sent.
    QString title, image;
    if (item.BaseType == EnumItemType::Vip) {
        title = "Zorvella VIP";
        image = pictures + "package_vip.gif";
    } else if (item.BaseType == EnumItemType::Chip) {
        title = "Zorvella Chips";
        image = pictures + "package_chip.gif";
    }
    return {{"currencies", "USD"}, {"title", title}, {"description", item.ItemName}, {"image", image}};
}

} // namespace

void FacebookPayment::BuyFacebook(const ShopItemData& item) {
    shop.SetLoading(true, "Connecting to Facebook ...");
    PIO::client->GetVault().GetBuyDirectInfo(
        "facebookv2", PurchaseArguments(item), item.Key,
        {&preparing.Owner(), [this](const TextMap& result) { FacebookCheckout(result); },
         [this](const platform::ServiceError& error) { PurchaseError(error.message); }});
}

void FacebookPayment::FacebookCheckout(const TextMap& result) {
    // Without a product there is nothing to pay for, so this stops before the payment sheet opens.
    if (!result.Contains("product"))
        return PurchaseError("product not found");
    platform::CanvasPay(*PIO::network, PurchaseSheet::Of(EnumShopChannel::FBC),
                        {result.Get("product"), result.Get("action"), result.Get("request_id")}, *this,
                        [this](const platform::PayResult& response) { PayCalback(response); });
}

void FacebookPayment::PayCalback(const platform::PayResult& response) {
    // Cancelling is tested first, so it is reported as such even if the response also carries an
    // error. Last comes the status, where anything but exactly "completed", an empty text
    // included, counts as a failure.
    if (response.cancelled)
        return PurchaseError("User canceled");
    if (!response.error.isEmpty())
        return PurchaseError("Uknown error");
    if (response.status != "completed")
        return PurchaseError("payment not completed");
    shop.SetLoading(false);
    // Nothing is credited here; the paid item still has to be claimed from the vault.
    shop.OnVaultPaid();
}

void FacebookPayment::PurchaseError(const QString& reason) {
    core::LogError() << reason;
    shop.OKDialog("Purchase failed " + reason);
}

// Asks the reward room to credit one vault item, naming it by key and id. The callbacks hold their
// own copy of the item, so a retry does not depend on the list it came from.
void FacebookPayment::PayVaultItemConsume(const VaultItem& item) {
    shop.SetLoading(true, "claiming item ...");
    // The row's button stays spent: the dialog's Retry claims the item again.
    const auto onFailed = [this, item](const QString& reason, int) {
        // The loading state ends before the dialog opens. Retry enters this method again and sets
        // it anew, with no limit on the number of attempts.
        shop.SetLoading(false);
        PopupManager::EPopupDialog().GenericDialog(
            {}, "Warning", "Unable to get item, check your network and retry\nreason: " + reason, {"Cancel"},
            {}, {"Retry", Guard([this, item] { PayVaultItemConsume(item); })});
    };
    PIO::Rewards().PayVaultFacebookPurchase(
        item.itemKey, item.id, Guard([this, item](const RewardData& reward) { OnClaimed(item, reward); }),
        Guard(onFailed));
}

void FacebookPayment::OnClaimed(const VaultItem& item, const RewardData& reward) {
    // Needs the user still signed in, because the report reads the account's details through this
    // reference.
    const User& user = *User::Instance;
    // The report gets an empty callback, so the reward below is shown without waiting for it.
    Report(App::Config().fbposturl,
           {{"fbid", user.connectId},
            {"fbfirstname", user.firstname},
            {"fblastname", user.lastname},
            {"usermail", user.email},
            {"itemkey", item.itemKey},
            {"cbefore", ToText(reward.chipBefore)},
            {"cafter", ToText(reward.chipAfter)},
            {"dvalue", ToText(reward.vipValue)},
            {"vbefore", reward.vipBefore},
            {"vafter", reward.vipAfter},
            {"gbefore", ToText(reward.goldBefore)},
            {"gafter", ToText(reward.goldAfter)},
            {"appver", core::Version()}},
           {}, "post failed");
    // Empties the whole local list, not just this item's entry. The item stays valid for the next
    // line because it is the callback's copy.
    PIO::Vault().payVaultInventories.clear();
    shop.GetRewards(EnumShopChannel::FBC, DateUtil::Print(item.purchaseDate), reward);
}

} // namespace shop
