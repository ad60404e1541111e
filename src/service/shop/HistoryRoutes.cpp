/*
 * Lists a player's paid purchases page by page, for the app store and for both forms of the web
 * checkout. History makes one handler for each store and sandbox setting; it walks the paid sales
 * from the newest, picks those on the requested page and has the store's entry function turn each
 * into JSON. AddOutcome then completes the entry from the order's receipt, so a purchase that is
 * paid but not yet credited is listed too.
 */
#include "service/Text.h"
#include "service/shop/ShopRoutes.h"

namespace service {
namespace {

// An invalid date stands for no VIP end and shows as a dash.
QString VipText(const QDateTime& end) {
    return end.isValid() ? DateText(end) : "-";
}

// The two histories name the same six values differently: chips, golds and VIP end, before and after.
void AddOutcome(QJsonObject& json, const std::optional<Receipt>& receipt, const QStringList& keys) {
    // Without a receipt the balance keys are missing from the entry altogether, not sent as empty
    // or zero.
    json["status"] = receipt ? "SUCCESS" : "UNCLAIMED";
    if (!receipt)
        return;
    // Values and keys are paired by position, so both callers must list their keys in this order,
    // and no more than six.
    const QStringList values{AmountText(receipt->chips.before), AmountText(receipt->chips.after),
                             AmountText(receipt->golds.before), AmountText(receipt->golds.after),
                             VipText(receipt->vipEnd.before),   VipText(receipt->vipEnd.after)};
    for (qsizetype index = 0; index < keys.size(); ++index)
        json[keys[index]] = values[index];
}

QJsonObject GoogleEntry(const Sale& sale, const std::optional<Receipt>& receipt) {
    QJsonObject json{{"id", sale.id},
                     {"orderid", sale.id},
                     {"itemid", sale.offer.itemKey},
                     {"itemprice", AmountText(sale.offer.price)},
                     {"itemname", sale.offer.name},
                     {"created", WebDateText(sale.created)}};
    AddOutcome(json, receipt, {"cbefore", "cafter", "gbefore", "gafter", "vbefore", "vafter"});
    return json;
}

QJsonObject CodaEntry(const Sale& sale, const std::optional<Receipt>& receipt) {
    // The order id is derived from the sale just as in the checkout's inventory, so the player
    // sees the same one in both places.
    QJsonObject json{{"id", sale.id},
                     {"orderId", CodaOrderId(sale)},
                     {"txnId", sale.id},
                     {"itemId", sale.offer.itemKey},
                     {"itemPrice", AmountText(sale.offer.price)},
                     {"itemName", sale.offer.name},
                     {"paymentType", QString::number(sale.paymentType)},
                     {"mnoid", ""},
                     {"created", WebDateText(sale.created)}};
    AddOutcome(json, receipt,
               {"chip_before", "chip_after", "gold_before", "gold_after", "vip_before", "vip_after"});
    return json;
}

// The path ends with the player and a page, counted from 1.
Router::Handler History(Store store, bool sandbox) {
    // Store and flag are copied into the handler, which outlives this call.
    return [store, sandbox](const WebRequest& request) {
        request.RequireOwner(request.captures[0]);
        // A page that is no number becomes 0, which matches nothing and gives an empty list.
        const int page = request.captures[1].toInt();
        QJsonArray entries;
        // Counts only sales of the right sandbox setting, because that test comes first and skips
        // the increment. With 50 to a page, index 49 gives 49 / 50 + 1 = 1 and index 50 starts
        // page 2.
        int index = 0;
        for (const Sale& sale : request.context.sales.PaidBy(request.captures[0], store))
            if (sale.sandbox == sandbox && index++ / HistoryPageSize + 1 == page)
                entries << (store == Store::Coda ? CodaEntry : GoogleEntry)(
                    sale, request.context.orders.ReceiptOf(sale.id));
        return JsonResponse(entries);
    };
}

} // namespace

void AddHistoryRoutes(Router& router) {
    // Store sales are opened without the sandbox flag, so one route covers them all.
    router.Add("POST", "paygoogles/history/*/*", History(Store::Google, false));
    router.Add("POST", "codas/history/*/*", History(Store::Coda, false));
    router.Add("POST", "sandboxs/history/*/*", History(Store::Coda, true));
}

} // namespace service
