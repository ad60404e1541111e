/*
 * Takes an order from checkout to reward in two halves. CodaCheckout posts the order, receives a
 * transaction id and opens the page for it; closing the page ends the checkout and hands the id to
 * the shop window. A claim starts in TryConsumeItem or CodaItemConsume, meets in Credit and
 * finishes in CodaItemFinish. Checkout callbacks hang on the checkout scope and can be dropped
 * together, while claim callbacks use the component's own guard and outlive that.
 */
#include "shop/payments/CodaPayment.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "backend/RewardRoom.h"
#include "backend/ShopVault.h"
#include "core/Resources.h"
#include "platform/net/Network.h"
#include "shop/Posts.h"
#include "shop/store/Offers.h"

namespace shop {

using backend::Coda;
using backend::PIO;

namespace {

const QString ClaimTrouble = "Unable to get item, check your network and retry";

EnumShopChannel PaidThrough(const Coda& coda) {
    // A pay type that cannot be read as a channel counts as TLK.
    return ReadChannel(coda.Item().payType).value_or(EnumShopChannel::TLK);
}

QString CheckoutName(const ShopItemData& item) {
    const QString chips = Util::FormatNumber(NetValue(item)) + " Chips";
    switch (item.BaseType) {
    case EnumItemType::Chip: return chips;
    case EnumItemType::Gold: return Util::FormatNumber(item.NetValFree) + " Golds";
    case EnumItemType::Vip:
        // A 30 day pass without chips reads "30 day VIP PASS"; a chip value above zero is appended
        // after a plus sign.
        return Format("{0} day VIP PASS", item.VipDay) + (NetValue(item) > 0 ? " + " + chips : QString());
    default: return {};
    }
}

} // namespace

// Needs a signed-in user, as the fields read User::Instance directly. The shop's content is hidden
// and its loading state set before the request goes out.
void CodaPayment::CodaCheckout(EnumShopChannel channel, const ShopItemData& item) {
    core::Log() << "Coda Checkout";
    shop.HideContent();
    shop.SetLoading(true, "CONNECTING TO CODAPAY");
    const platform::TextMap fields{{"app", "1"},
                                   {"sandbox", PIO::sandbox ? "1" : "0"},
                                   {"appver", core::Version()},
                                   {"platform", PlatformCode()},
                                   {"userId", User::Instance->connectId},
                                   {"email", User::Instance->email},
                                   {"itemId", item.Key},
                                   {"itemType", EnumName(item.BaseType)},
                                   {"itemPrice", ToText(NetPrice(item))},
                                   {"itemVal", ToText(NetValue(item))},
                                   {"itemName", CheckoutName(item)},
                                   {"itemDay", ToText(item.VipDay)},
                                   {"paymentType", ToText(ToInt(channel))},
                                   {"channel", EnumName(channel)}};
    // Channel and item are captured by value, so the retry can repeat the same checkout long after
    // the caller's item is gone.
    const auto onFailed = [this, channel, item](const QString&, int) {
        shop.ErrorDialog("Unable to connect to CODAPAY, check your network and try again",
                         checkout.Guard([this, channel, item] { CodaCheckout(channel, item); }));
    };
    // Both outcomes are bound to the checkout scope: after Abandon, a late reply opens no page and
    // a late failure raises no dialog.
    backend::Http::PostGetData(CheckoutPath(App::Config().codainiturl, "uninit"), PurchaseTimeout, false,
                               fields, checkout.Guard([this](const QString& txnId) { OpenPage(txnId); }),
                               checkout.Guard(onFailed));
}

void CodaPayment::OpenPage(const QString& txnId) {
    core::Log() << "Checkout of" << txnId;
    // Loading ends only when the page has arrived. Until then OnFrame accepts Escape, and
    // OnCodaClose asks before it gives up.
    const auto onLoaded = [this](bool arrived) {
        if (arrived)
            shop.SetLoading(false);
        else
            shop.ErrorDialog("Unable to connect to server, check your network and try again",
                             Guard([this] { shop.Close(); }));
    };
    webView = Instantiate<WebController>(node);
    webView->CodaCall(PIO::network->Http(), txnId, onLoaded, [this, txnId] { OnCodaClose(txnId); });
}

void CodaPayment::OnFrame() {
    // Escape works only while the page is loading. It passes an empty transaction id, for which
    // TryConsumeItem finds no order.
    if (webView && shop.IsLoading() && Input::KeyPressed(Qt::Key_Escape))
        HideCoda({});
}

void CodaPayment::OnCodaClose(const QString& txnId) {
    if (shop.IsLoading())
        PopupManager::EPopupDialog().OKCancel({}, "Confirmation",
                                              "Checkout in progress, are you sure to cancel?",
                                              checkout.Guard([this, txnId] { HideCoda(txnId); }));
    else
        HideCoda(txnId);
}

void CodaPayment::HideCoda(const QString& txnId) {
    // The callbacks are dropped and the page destroyed before the shop hears of the end, so
    // nothing of the old checkout can interfere with what the shop does next.
    Abandon();
    shop.OnCheckoutEnded(txnId);
}

void CodaPayment::Abandon() {
    checkout.DropAll();
    if (webView)
        webView->node.Destroy();
}

bool CodaPayment::TryConsumeItem(const QString& txnId) {
    const std::vector<Coda>& listed = PIO::Vault().codaInventories;
    const auto coda = std::ranges::find(listed, txnId, [](const Coda& order) { return order.Item().txnId; });
    // An empty id never matches, even if a listed order has no transaction id itself.
    if (txnId.isEmpty() || coda == listed.end())
        return false;
    shop.SetLoading(true, "receiving item ...");
    // Goes straight to the reward, whereas CodaItemConsume first asks the web service.
    Credit(*coda);
    return true;
}

void CodaPayment::CodaItemConsume(const Coda& coda) {
    const QString path = CheckoutPath(App::Config().codaitemconsumeurl, "itemconsume");
    shop.SetLoading(true, "claiming item ...");
    core::Log() << "Consume" << path << coda.id;
    // A refused or failed consume leaves the row as it is, its button spent, until the list is drawn again.
    const auto onReply = [this, coda](const QString& reply) {
        // Trimmed first, so "0" followed by a line break still counts as consent. Other text goes
        // to the player as the message.
        if (reply.trimmed() == "0")
            Credit(coda);
        else
            shop.OKDialog(reply.trimmed());
    };
    backend::Http::PostGetData(path, PurchaseTimeout, false,
                               {{"key", coda.id}, {"encrypted", coda.signature}}, Guard(onReply),
                               Guard([this](const QString&, int) { shop.OKDialog(ClaimTrouble); }));
}

void CodaPayment::Credit(const Coda& coda) {
    const backend::CodaItem item = coda.Item();
    // The order is copied into the callback, since the vault's list may change before the reward
    // arrives. Day and value are sent as text by the service, and Qt's conversions turn text that
    // is no number into 0.
    PIO::Rewards().PayVaultCodaPurchase(
        item.itemId, item.itemVal.toDouble(), item.itemDay.toInt(),
        Guard([this, coda](const RewardData& reward) { CodaItemFinish(coda, reward); }),
        Guard([this](const QString& reason, int) { ClaimFailed(ClaimTrouble + ", error: " + reason); }));
}

void CodaPayment::CodaItemFinish(const Coda& coda, const RewardData& reward) {
    const platform::TextMap fields{{"key", coda.id},
                                   {"encrypted", coda.signature},
                                   {"cvalue", ToText(reward.chipValue)},
                                   {"cbefore", ToText(reward.chipBefore)},
                                   {"cafter", ToText(reward.chipAfter)},
                                   {"vvalue", ToText(reward.vipValue)},
                                   {"vbefore", reward.vipBefore},
                                   {"vafter", reward.vipAfter},
                                   {"gvalue", ToText(reward.goldValue)},
                                   {"gbefore", ToText(reward.goldBefore)},
                                   {"gafter", ToText(reward.goldAfter)},
                                   {"appver", core::Version()}};
    // The row goes before the report is sent, so the credited order is no longer offered while the
    // report is under way. The order used here is the callback's copy, which the removal does not
    // touch.
    PIO::Vault().RemoveCodaInventory(coda.id);
    // The reward is shown from the report's callback, with the channel and purchase time taken
    // from the order.
    Report(CheckoutPath(App::Config().codaitemfinishurl, "itemfinish"), fields, Guard([this, coda, reward] {
               shop.GetRewards(PaidThrough(coda), coda.Item().purchaseTime, reward);
           }));
}

void CodaPayment::ClaimFailed(const QString& message) {
    // Drawing the list again gives the order a fresh button, so the player can try the claim once
    // more.
    shop.UpdateListInventories();
    shop.OKDialog(message);
}

} // namespace shop
