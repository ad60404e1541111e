/*
 * Buys an item through the server's store endpoints and presents the signed record to each of the
 * three places that accept one. The record and its signature are kept as the text that was
 * received, and single fields are parsed out of it when needed.
 */
#include "support/StorePurchase.h"

using namespace protocol::literals;

namespace support {
namespace {

const QString ItemKey = "gpychip1";

StorePurchase FromJson(const QJsonObject& paid) {
    return {paid["json"].toString(), paid["signature"].toString()};
}

} // namespace

StorePurchase StorePurchase::Buy(TestPlayer& buyer) {
    // The product id is the item key behind "item", here "itemgpychip1".
    return FromJson(
        QJsonDocument::fromJson(buyer.Post("store/buy", {{"productId", "item" + ItemKey}}).body).object());
}

std::vector<StorePurchase> StorePurchase::Pending(TestPlayer& buyer) {
    std::vector<StorePurchase> purchases;
    for (const QJsonValue paid : QJsonDocument::fromJson(buyer.Post("store/pending").body).array())
        purchases.push_back(FromJson(paid.toObject()));
    return purchases;
}

// All three are asked, whatever the others answer. The result names those that agreed, in a fixed
// order: "verify vault credit" if all do, "vault" if just that one does, and an empty string if
// none does.
QString StorePurchase::Redeem(TestPlayer& player) const {
    // Drops the four letters of "item": "itemgpychip1" gives "gpychip1".
    const QString itemKey = Field("productId").mid(4);
    QStringList agreed;
    const protocol::TextMap claim{{"signature", signature},
                                  {"signed_data", record},
                                  {"userid", player.id},
                                  {"orderid", Field("orderId")},
                                  {"itemid", itemKey}};
    if (player.Post("paygoogles/ungplverify", claim).body == "1")
        agreed << "verify";
    const protocol::TextMap proof{{"inapp_signed_data", record}, {"inapp_signature", signature}};
    const auto use = [&](auto done) { player.client->GetVault().UseBuyInfo("googleplayv2", proof, done); };
    if (player.Await<>(use).error.code.isEmpty())
        agreed << "vault";
    if (Granted(player.JoinRewardRoom()->Claim<protocol::rewards::ClaimGooglePurchase>("item"_f = itemKey)))
        agreed << "credit";
    return agreed.join(' ');
}

QString StorePurchase::Field(const QString& name) const {
    // A field that is missing, or not a string, comes back as an empty string.
    return QJsonDocument::fromJson(record.toUtf8())[name].toString();
}

} // namespace support
