// The vault opens a sale and describes it; paying it at the social network puts the item into the vault.

#include "service/shop/ShopRoutes.h"

namespace service {
namespace {

// Each check comes before Open, so a refused request leaves no sale behind. The sale's id goes out
// as request_id, and the two web handlers below expect it back together with the product key.
DatabaseObject BuyDirectInfo(const Call& call) {
    if (call.arguments.GetString("provider") != "facebookv2")
        throw Refused(protocol::error::InvalidPurchase, "Unknown purchase provider");
    if (call.context.config.Text("fbshopenable") != "true")
        throw Refused("This shop is closed");
    Sales& sales = call.context.sales;
    const Offer offer = sales.RequireOffer(call.player, call.arguments.GetString("itemKey"), "FBC");
    const Sale sale = sales.Open({.player = call.player, .store = Store::Facebook, .offer = offer});
    const TextMap info{{"product", offer.itemKey}, {"action", "purchaseitem"}, {"request_id", sale.id}};
    return {{"info", protocol::Pack(info)}};
}

// Looks among the player's own sales at this store, whatever their state. The product must also
// match, so an id cannot be shown or paid under another item's key.
Sale RequestedSale(const WebRequest& request) {
    const Sale sale =
        request.context.sales.Require(request.Player(), Store::Facebook, request.Field("request_id"));
    if (sale.offer.itemKey != request.Field("product"))
        throw Refused(protocol::error::InvalidArgument, "The request is for another product");
    return sale;
}

// The name and price are those stored when the sale was opened, so a change of VIP standing or
// catalogue since then does not show here.
HttpResponse Describe(const WebRequest& request) {
    const Offer offer = RequestedSale(request).offer;
    return JsonResponse(QJsonObject{{"title", offer.name}, {"priceText", PriceText(offer.price)}});
}

// An already paid sale passes RequestedSale too, so a repeated request gets the same answer.
HttpResponse Pay(const WebRequest& request) {
    PaySale(request.context, RequestedSale(request));
    return JsonResponse(QJsonObject{{"status", "completed"}});
}

} // namespace

void AddCanvasPayment(Router& router, Operations& operations) {
    operations[protocol::operation::BuyDirectInfo] = BuyDirectInfo;
    router.Add("POST", "canvas/describe", Describe);
    router.Add("POST", "canvas/pay", Pay);
    // By the time the app reports here, Pay has already entered the order.
    router.Add("POST", "orders/newpayvaultfbc", Acknowledge);
}

} // namespace service
