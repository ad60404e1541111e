// A purchase is paid at the store, which signs its record and keeps it pending until the app confirms it. It
// becomes an order only when the vault is handed that signed record.

#include "protocol/Secrets.h"
#include "service/shop/ShopRoutes.h"

#include <QJsonDocument>

namespace service {
namespace {

const QString Channel = "GPY";
// Store product ids are catalogue keys behind this prefix: "itemgpychip3" stands for "gpychip3".
const QString ProductPrefix = "item";

QString ItemKey(const QString& productId) {
    return productId.startsWith(ProductPrefix) ? productId.mid(ProductPrefix.size()) : QString();
}

// Signs the record's exact text. The app must hand it back unchanged; the same JSON with other
// spacing or key order would not match.
QString Signature(const Context& context, const QString& record) {
    return protocol::Sign(context.secret, "receipt " + record);
}

// Derived from the order id, so Confirm can work it out again and no token needs storing.
QString PurchaseToken(const Context& context, const QString& orderId) {
    return protocol::Sign(context.secret, "purchase " + orderId);
}

// Builds the record anew at each call. The account and profile ids come from the current request,
// so a pending purchase may carry other text than when it was bought, with a signature to match.
QJsonObject SignedPurchase(const WebRequest& request, const Sale& sale) {
    const QJsonObject json{{"orderId", sale.id},
                           {"packageName", "org.zorvella.game"},
                           {"productId", ProductPrefix + sale.offer.itemKey},
                           {"purchaseTime", sale.created.toMSecsSinceEpoch()},
                           {"purchaseState", 0},
                           {"autoRenewing", false},
                           {"purchaseToken", PurchaseToken(request.context, sale.id)},
                           {"obfuscatedAccountId", request.Field("accountId")},
                           {"obfuscatedProfileId", request.Field("profileId")}};
    const QString record = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // The record travels as a string, so the characters that were signed survive the outer JSON.
    return {{"json", record}, {"signature", Signature(request.context, record)}};
}

// A purchase whose confirmation was lost on the way is over all the same once it has been credited.
std::vector<Sale> PendingSales(const WebRequest& request) {
    // A sale leaves this list when it is confirmed or when its order has a receipt, whichever
    // comes first.
    std::vector<Sale> sales = request.context.sales.PaidBy(request.Player(), Store::Google);
    std::erase_if(sales, [&](const Sale& sale) {
        return sale.state == Sale::State::Confirmed || request.context.orders.ReceiptOf(sale.id);
    });
    return sales;
}

// Throws Refused for a record that is forged, another player's, or credited already.
Sale CheckReceipt(Context& context, const QString& player, const QString& record, const QString& signature) {
    // The signature is compared before anything is read out of the record, so the order id below
    // comes from a record signed here.
    if (!protocol::SameSecret(signature, Signature(context, record)))
        throw Refused(protocol::error::InvalidPurchase, "The receipt is not the store's");
    const QString orderId = QJsonDocument::fromJson(record.toUtf8())["orderId"].toString();
    if (context.orders.ReceiptOf(orderId))
        throw Refused(protocol::error::InvalidPurchase, "The receipt has been used");
    // The sale's state is not checked: a purchase that was confirmed before the vault received its
    // record can still become an order.
    return context.sales.Require(player, Store::Google, orderId);
}

// Ids that are not on sale through this channel are left out, so the answer can be shorter than
// the request. Titles and prices are those for this player's current VIP standing.
HttpResponse Products(const WebRequest& request) {
    const QString player = request.Player();
    QJsonArray products;
    for (const QString& id : request.Field("ids").split(','))
        if (const auto offer = request.context.sales.OfferTo(player, ItemKey(id), Channel))
            products << QJsonObject{{"id", id},
                                    {"title", offer->name},
                                    {"priceText", PriceText(offer->price)},
                                    {"currency", CurrencyCode}};
    return JsonResponse(products);
}

// Answers with a signed purchase either way: the pending one of the same product if there is one,
// otherwise a new sale. No order is entered here; that waits for the vault.
HttpResponse Buy(const WebRequest& request) {
    Sales& sales = request.context.sales;
    const Offer offer = sales.RequireOffer(request.Player(), ItemKey(request.Field("productId")), Channel);
    // Nobody pays twice for what has not arrived yet.
    for (const Sale& pending : PendingSales(request))
        if (pending.offer.itemKey == offer.itemKey)
            return JsonResponse(SignedPurchase(request, pending));
    // Opened as paid, since this store has no separate payment step. That also keeps the sale out
    // of the clearing of old unpaid ones.
    const Sale sale{
        .player = request.Player(), .store = Store::Google, .offer = offer, .state = Sale::State::Paid};
    return JsonResponse(SignedPurchase(request, sales.Open(sale)));
}

HttpResponse Pending(const WebRequest& request) {
    // Pending sales come newest first, and prepending turns them round, so the app gets the oldest
    // first.
    QJsonArray purchases;
    for (const Sale& sale : PendingSales(request))
        purchases.prepend(SignedPurchase(request, sale));
    return JsonResponse(purchases);
}

// Compares the token with that of each pending sale. One that fits none, as when a confirmation is
// repeated, changes nothing and is acknowledged all the same.
HttpResponse Confirm(const WebRequest& request) {
    for (const Sale& sale : PendingSales(request))
        if (protocol::SameSecret(request.Field("purchaseToken"), PurchaseToken(request.context, sale.id)))
            request.context.sales.SetState(sale.id, Sale::State::Confirmed);
    return Acknowledge(request);
}

// Answers "1" or "0" and enters no order. The owner check stands outside the try block, so its
// refusal is passed on instead of becoming "0".
HttpResponse Verify(const WebRequest& request) {
    request.RequireOwner(request.Field("userid"));
    try {
        const Sale sale = CheckReceipt(request.context, request.Field("userid"), request.Field("signed_data"),
                                       request.Field("signature"));
        // The receipt may be valid and still belong to another purchase than the one the app
        // names.
        const bool asStated =
            sale.id == request.Field("orderid") && sale.offer.itemKey == request.Field("itemid");
        return TextResponse(asStated ? "1" : "0");
    } catch (const Refused&) {
        return TextResponse("0");
    }
}

} // namespace

void AddStoreBilling(Router& router, Context& context) {
    router.Add("POST", "store/products", Products);
    router.Add("POST", "store/buy", Buy);
    router.Add("POST", "store/pending", Pending);
    router.Add("POST", "store/confirm", Confirm);
    router.Add("POST", "paygoogles/ungplverify", Verify);
    router.Add("POST", "paygoogles/ungplcomplete", Acknowledge);
    // The vault's own way in, and the step that makes the order. It repeats the receipt check
    // because Verify leaves no trace of its result. The context is held by reference and must
    // outlive the provider.
    context.orders.AddProvider("googleplayv2", [&context](const QString& player, const TextMap& proof) {
        const Sale sale =
            CheckReceipt(context, player, proof.Get("inapp_signed_data"), proof.Get("inapp_signature"));
        context.orders.Enter(sale.ToOrder());
    });
}

} // namespace service
