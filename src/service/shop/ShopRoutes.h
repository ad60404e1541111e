#pragma once

// The service's side of the three ways to pay, and of the support desk. No money is involved. Amounts are
// always the service's own: whatever the app states about prices, values and balances is not read.

#include "service/api/Operations.h"
#include "service/web/Router.h"

namespace service {

// The store's billing, the checking of its receipts, and the vault's use of them.
void AddStoreBilling(Router& router, Context& context);
// The web checkout and its sandbox twin.
void AddCodaRoutes(Router& router);
// The vault's purchase information, and the social network's payment.
void AddCanvasPayment(Router& router, Operations& operations);
// The histories of the store and the web checkout.
void AddHistoryRoutes(Router& router);
void AddSupportRoutes(Router& router);

inline constexpr int HistoryPageSize = 50;

// For the stores whose payment makes the order at once. Paying a second time changes nothing.
inline void PaySale(Context& context, const Sale& sale) {
    context.sales.SetState(sale.id, Sale::State::Paid);
    context.orders.Enter(sale.ToOrder());
}

// For the app's reports of a claim, which the order's own record makes needless.
inline HttpResponse Acknowledge(const WebRequest&) {
    return TextResponse("1");
}

// The web service's dates have dashes.
inline QString WebDateText(const QDateTime& date) {
    return date.toUTC().toString("dd-MM-yyyy HH:mm:ss");
}

inline QString CodaOrderId(const Sale& sale) {
    return sale.created.toString("'ZV'yyMMdd-") + sale.id.left(6);
}

} // namespace service
