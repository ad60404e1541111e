/*
 * Stores each sale as one database row that holds a full copy of the offer, so later changes to
 * the catalogue or to the player's VIP standing leave an opened sale as it was. A caller first
 * gets an offer, passes it to Open, and later moves the sale on with SetState. All reading goes
 * through Load, which builds new objects from the rows; a Sale in a caller's hands is a snapshot
 * and does not follow a later SetState.
 */
#include "service/shop/Sales.h"

#include "core/Clock.h"
#include "protocol/Secrets.h"
#include "service/Errors.h"

namespace service {
namespace {

constexpr int IdDigits = 16;
// How long an unpaid sale is kept at least; it goes when the same player next opens one after
// that.
constexpr int DaysOpen = 1;

} // namespace

Sales::Sales(Database& database, Records& records, Accounts& accounts)
    : database(database), records(records), accounts(accounts) {
    // Open inserts by position, so the column order here must match its value list. An existing
    // table is left as it is, so a column added here would not reach a database that already has
    // the table.
    database.Execute("CREATE TABLE IF NOT EXISTS sales (id TEXT PRIMARY KEY, player TEXT NOT NULL, "
                     "store INTEGER NOT NULL, item TEXT NOT NULL, channel TEXT NOT NULL, type TEXT NOT NULL, "
                     "name TEXT NOT NULL, price REAL NOT NULL, chips REAL NOT NULL, golds REAL NOT NULL, "
                     "vipDays INTEGER NOT NULL, paymentType INTEGER NOT NULL, sandbox INTEGER NOT NULL, "
                     "state INTEGER NOT NULL, created INTEGER NOT NULL)");
    database.Execute("CREATE INDEX IF NOT EXISTS salesByPlayer ON sales (player)");
}

// The VIP standing is looked up at each call, so the same key can give another price or amount
// later. An unknown key, a withdrawn product and a wrong channel all give nothing.
std::optional<Offer> Sales::OfferTo(const QString& player, const QString& itemKey, const QString& channel) {
    const std::optional<Offer> offer = FindOffer(records, itemKey, accounts.IsVip(player));
    return offer && offer->channel == channel ? offer : std::nullopt;
}

Offer Sales::RequireOffer(const QString& player, const QString& itemKey, const QString& channel) {
    if (const std::optional<Offer> offer = OfferTo(player, itemKey, channel))
        return *offer;
    throw Refused(protocol::error::InvalidArgument, "This item is not on sale here");
}

// Replaces the caller's id and date but keeps the state, which lets the store's billing enter a
// sale as paid from the start.
Sale Sales::Open(Sale sale) {
    sale.id = protocol::RandomHex(IdDigits).toUpper();
    sale.created = core::UtcNow();
    // Clears away this player's abandoned sales. Paid ones stay, because the histories and pending
    // lists are read from them.
    database.Execute("DELETE FROM sales WHERE player = ? AND state = ? AND created < ?",
                     {sale.player, static_cast<int>(Sale::State::Open),
                      sale.created.addDays(-DaysOpen).toMSecsSinceEpoch()});
    const Offer& offer = sale.offer;
    database.Execute("INSERT INTO sales VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {sale.id, sale.player, static_cast<int>(sale.store), offer.itemKey, offer.channel,
                      offer.type, offer.name, offer.price, offer.goods.chips, offer.goods.golds,
                      offer.goods.vipDays, sale.paymentType, sale.sandbox, static_cast<int>(sale.state),
                      sale.created.toMSecsSinceEpoch()});
    return sale;
}

// Writes the state whatever it was before, so the order of states is up to the callers. An id
// without a row changes nothing.
void Sales::SetState(const QString& id, Sale::State state) {
    database.Execute("UPDATE sales SET state = ? WHERE id = ?", {static_cast<int>(state), id});
}

// Searches just this player's sales at this store, so someone else's id is refused like one that
// does not exist. The state is not looked at.
Sale Sales::Require(const QString& player, Store store, const QString& id) {
    for (const Sale& sale : Load(player, store))
        if (sale.id == id)
            return sale;
    throw Refused(protocol::error::InvalidPurchase, "There is no such purchase");
}

// Confirmed sales count as paid as well.
std::vector<Sale> Sales::PaidBy(const QString& player, Store store) {
    std::vector<Sale> sales = Load(player, store);
    std::erase_if(sales, [](const Sale& sale) { return sale.state == Sale::State::Open; });
    return sales;
}

std::vector<Sale> Sales::Load(const QString& player, Store store) {
    std::vector<Sale> sales;
    for (const auto& row : database.Query(
             "SELECT id, item, channel, type, name, price, chips, golds, vipDays, paymentType, "
             "sandbox, state, created FROM sales WHERE player = ? AND store = ? ORDER BY rowid DESC",
             {player, static_cast<int>(store)})) {
        // The indexes follow the SELECT list above, not the order of the table's columns.
        const Goods goods{row[6].toDouble(), row[7].toDouble(), row[8].toInt()};
        const Offer offer{row[1].toString(), row[2].toString(), row[3].toString(),
                          row[4].toString(), row[5].toDouble(), goods};
        sales.push_back({row[0].toString(), player, store, offer, row[9].toInt(), row[10].toBool(),
                         static_cast<Sale::State>(row[11].toInt()),
                         QDateTime::fromMSecsSinceEpoch(row[12].toLongLong(), Qt::UTC)});
    }
    return sales;
}

} // namespace service
