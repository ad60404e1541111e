// The web checkout: the app opens a sale, the player pays it on the checkout page, and it is then listed as
// waiting until the reward room has credited it.

#include "protocol/Secrets.h"
#include "service/Text.h"
#include "service/shop/ShopRoutes.h"

#include <QJsonDocument>

namespace service {
namespace {

struct Method {
    int paymentType;
    const char* name;
    // Whose products it pays for.
    const char* channel;
};

// The channel limits what a method can pay for: payment type 227 with a product of channel BNK is
// refused, because 227 pays for WLT.
constexpr Method Methods[] = {{1, "Pulsa", "TLK"},       {220, "Bank transfer", "BNK"},
                              {221, "Alfamart", "BNK"},  {226, "Indomaret", "BNK"},
                              {227, "GoPay", "WLT"},     {230, "OVO", "WLT"},
                              {233, "ShopeePay", "WLT"}, {240, "DANA", "WLT"}};

// Text that is no number reaches this as 0, which no method has, and is refused. The checkout page
// looks up stored sales here as well, so a method taken out of the table makes the pages of its
// old sales fail.
const Method& MethodOf(int paymentType) {
    const auto method = std::ranges::find(Methods, paymentType, &Method::paymentType);
    if (method == std::end(Methods))
        throw Refused(protocol::error::InvalidArgument, "Unknown payment type");
    return *method;
}

// The leading word keeps these signatures apart from the others made with the same secret, such as
// those for store receipts.
QString Signature(const Context& context, const QString& id) {
    return protocol::Sign(context.secret, "checkout " + id);
}

// A sandbox sale asked for on a live path, or the reverse, gets the same refusal as an id that
// does not exist.
Sale OwnSale(const WebRequest& request, const QString& id, bool sandbox) {
    const Sale sale = request.context.sales.Require(request.Player(), Store::Coda, id);
    if (sale.sandbox != sandbox)
        throw Refused(protocol::error::InvalidPurchase, "There is no such purchase");
    return sale;
}

// A sale waits from its payment until there is a receipt for the order of the same id.
std::vector<Sale> WaitingSales(Context& context, const QString& player, bool sandbox) {
    std::vector<Sale> sales = context.sales.PaidBy(player, Store::Coda);
    std::erase_if(sales, [&](const Sale& sale) {
        return sale.sandbox != sandbox || context.orders.ReceiptOf(sale.id);
    });
    return sales;
}

// Opens the sale unpaid and answers with its bare id, which the checkout page then takes as
// txn_id. The owner, the app field, the method and the offer are all checked first, so a refusal
// stores nothing.
HttpResponse Start(const WebRequest& request, bool sandbox) {
    const QString player = request.Field("userId");
    request.RequireOwner(player);
    if (request.Field("app") != "1")
        throw Refused(protocol::error::InvalidArgument, "Checkouts start in the app");
    const Method& method = MethodOf(request.Field("paymentType").toInt());
    Sales& sales = request.context.sales;
    const Offer offer = sales.RequireOffer(player, request.Field("itemId"), method.channel);
    return TextResponse(sales
                            .Open({.player = player,
                                   .store = Store::Coda,
                                   .offer = offer,
                                   .paymentType = method.paymentType,
                                   .sandbox = sandbox})
                            .id);
}

// The sale's state picks the page: one that is still open gets the checkout form, any later state
// the paid page. Both are filled from the terms stored with the sale.
HttpResponse CheckoutPage(const WebRequest& request, bool sandbox) {
    const Sale sale = OwnSale(request, request.Query("txn_id"), sandbox);
    HttpResponse page =
        AssetResponse(sale.state == Sale::State::Open ? "pages/checkout.html" : "pages/paid.html", HtmlType);
    const TextMap values{{"{provider}", sandbox ? "CODA SANDBOX" : "CODA"},
                         {"{item}", sale.offer.name},
                         {"{price}", PriceText(sale.offer.price)},
                         {"{method}", MethodOf(sale.paymentType).name},
                         {"{txn}", sale.id}};
    // Values are escaped before they enter the markup, so characters such as & or < show up as
    // plain text.
    for (const auto& [name, value] : values)
        page.body.replace(name.toUtf8(), value.toHtmlEscaped().toUtf8());
    return page;
}

// CheckoutPage loads the sale afresh. The copy used for the payment still says Open and would
// bring up the checkout form again.
HttpResponse Pay(const WebRequest& request, bool sandbox) {
    PaySale(request.context, OwnSale(request, request.Query("txn_id"), sandbox));
    return CheckoutPage(request, sandbox);
}

HttpResponse Inventory(const WebRequest& request, bool sandbox) {
    const QString player = request.Field("udata");
    request.RequireOwner(player);
    // A missing or unreadable limit counts as 0 and is raised to 1. Since sales come newest first,
    // the limit cuts off the oldest.
    const int limit = std::max(1, request.Field("ulimit").toInt());
    QJsonArray records;
    for (const Sale& sale : WaitingSales(request.context, player, sandbox)) {
        const Goods& goods = sale.offer.goods;
        // The chips and golds can be summed into one value because an offer fills just one of
        // them. The item is sent as JSON text inside the JSON answer, not as a nested object.
        const QJsonObject item{{"itemId", sale.offer.itemKey},
                               {"itemType", sale.offer.type},
                               {"itemVal", AmountText(goods.chips + goods.golds)},
                               {"itemDay", QString::number(goods.vipDays)},
                               {"orderId", CodaOrderId(sale)},
                               {"userId", player},
                               {"payType", QString::number(sale.paymentType)},
                               {"purchaseTime", WebDateText(sale.created)},
                               {"txnId", sale.id}};
        if (records.size() < limit)
            records << QJsonObject{
                {"id", sale.id},
                {"signature", Signature(request.context, sale.id)},
                {"decrypted", QString(QJsonDocument(item).toJson(QJsonDocument::Compact))}};
    }
    return JsonResponse(records);
}

// Uses nothing up, so that a claim which breaks off after this step can be made again.
HttpResponse Consume(const WebRequest& request, bool sandbox) {
    // Takes back the id and signature that Inventory handed out, as key and encrypted. The
    // signature is made again from the id and compared, so none has to be stored.
    const QString id = request.Field("key");
    if (!protocol::SameSecret(request.Field("encrypted"), Signature(request.context, id)))
        return TextResponse("This purchase could not be verified");
    const Sale sale = OwnSale(request, id, sandbox);
    // A claim names only its product, so any waiting order of that product stands for this one.
    const bool waiting =
        std::ranges::any_of(request.context.orders.OfPlayer(sale.player), [&](const Order& order) {
            // With two paid orders of one product, one of them credited, a claim for either sale
            // still gets "0", the answer that lets it go on. Once both are credited, either is
            // told that it has been claimed.
            return !order.credited && order.store == Store::Coda && order.itemKey == sale.offer.itemKey;
        });
    return TextResponse(waiting ? "0" : "This purchase has already been claimed");
}

} // namespace

// Registers the same handlers under both roots and fixes the sandbox flag for each, so a handler
// learns from its path which set of sales it may touch.
void AddCodaRoutes(Router& router) {
    for (const bool sandbox : {false, true}) {
        const QString root = sandbox ? "sandboxs/" : "codas/";
        const auto add = [&](const QByteArray& method, const QString& path, auto handler) {
            // The handler and flag are captured by value, because the route outlives this pass of
            // the loop.
            router.Add(method, root + path,
                       [=](const WebRequest& request) { return handler(request, sandbox); });
        };
        add("POST", "uninit", Start);
        add("GET", "uncheckout/airtime/begin", CheckoutPage);
        add("GET", "uncheckout/airtime/pay", Pay);
        add("POST", "uninventory", Inventory);
        add("POST", "itemconsume", Consume);
        // Added directly, since Acknowledge takes no sandbox flag.
        router.Add("POST", root + "itemfinish", Acknowledge);
    }
}

} // namespace service
