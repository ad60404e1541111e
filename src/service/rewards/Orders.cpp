/*
 * Keeps paid orders and the receipts of their crediting in two database tables. A provider, found
 * by name in UseBuyInfo, checks a purchase and enters its order; Claim later credits the goods and
 * writes a receipt, from which ReceiptOf can rebuild the result. The credited column goes from 0
 * to 1 and decides whether an order still waits.
 */
#include "service/rewards/Orders.h"

#include "core/Clock.h"
#include "service/Errors.h"

namespace service {

Orders::Orders(Database& database, Accounts& accounts) : database(database), accounts(accounts) {
    database.Execute("CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, player TEXT NOT NULL, "
                     "store INTEGER NOT NULL, item TEXT NOT NULL, chips REAL NOT NULL, golds REAL NOT NULL, "
                     "vipDays INTEGER NOT NULL, paid INTEGER NOT NULL, credited INTEGER NOT NULL)");
    database.Execute("CREATE INDEX IF NOT EXISTS ordersByPlayer ON orders (player)");
    // Chips and golds are kept only as they stood before, since the order's goods give the rest;
    // the VIP end is kept on both sides.
    database.Execute("CREATE TABLE IF NOT EXISTS receipts (id TEXT PRIMARY KEY, chipsBefore REAL NOT NULL, "
                     "goldsBefore REAL NOT NULL, vipBefore TEXT NOT NULL, vipAfter TEXT NOT NULL)");
}

bool Orders::Enter(const Order& order) {
    // The primary key on id rejects a repeat, which changes no row and so gives false. The order's
    // own paid and credited are ignored: the time is now, and the final 0 means not credited.
    return database.Execute("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0) ON CONFLICT DO NOTHING",
                            {order.id, order.player, static_cast<int>(order.store), order.itemKey,
                             order.goods.chips, order.goods.golds, order.goods.vipDays,
                             core::UtcNow().toMSecsSinceEpoch()}) > 0;
}

std::vector<Order> Orders::OfPlayer(const QString& player) {
    std::vector<Order> orders;
    // The row indexes below follow this column list. Claim relies on the order by rowid, that of
    // entry, to take the oldest first.
    for (const auto& row : database.Query("SELECT id, store, item, chips, golds, vipDays, paid, credited "
                                          "FROM orders WHERE player = ? ORDER BY rowid",
                                          {player}))
        orders.push_back({row[0].toString(),
                          player,
                          static_cast<Store>(row[1].toInt()),
                          row[2].toString(),
                          {row[3].toDouble(), row[4].toDouble(), row[5].toInt()},
                          QDateTime::fromMSecsSinceEpoch(row[6].toLongLong(), Qt::UTC),
                          row[7].toBool()});
    return orders;
}

Receipt Orders::Claim(const QString& player, Store store, const QString& itemKey, const QString& id) {
    for (const Order& order : OfPlayer(player)) {
        if (order.credited || order.store != store || order.itemKey != itemKey ||
            (!id.isEmpty() && order.id != id))
            continue;
        // The mark, the goods and the receipt belong together: a failure between them must not
        // leave goods given for an order that still waits.
        return database.Transaction([&] {
            database.Execute("UPDATE orders SET credited = 1 WHERE id = ?", {order.id});
            const Receipt receipt = accounts.Give(player, order.goods);
            database.Execute("INSERT INTO receipts VALUES (?, ?, ?, ?, ?)",
                             {order.id, receipt.chips.before, receipt.golds.before,
                              receipt.vipEnd.before.toString(Qt::ISODate),
                              receipt.vipEnd.after.toString(Qt::ISODate)});
            return receipt;
        });
    }
    throw Refused(protocol::error::InvalidPurchase, "No paid order of this item is waiting");
}

std::optional<Receipt> Orders::ReceiptOf(const QString& id) {
    const auto rows =
        database.Query("SELECT chips, golds, vipDays, chipsBefore, goldsBefore, vipBefore, vipAfter "
                       "FROM orders JOIN receipts USING (id) WHERE id = ?",
                       {id});
    // The join finds nothing for an unknown id or for an order that has no receipt yet.
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows.front();
    const Goods goods{row[0].toDouble(), row[1].toDouble(), row[2].toInt()};
    // The amounts after are worked out: 100 chips before and 50 in the order give 150.
    return Receipt{goods,
                   {row[3].toDouble(), row[3].toDouble() + goods.chips},
                   {row[4].toDouble(), row[4].toDouble() + goods.golds},
                   {row[5].toDateTime(), row[6].toDateTime()}};
}

void Orders::UseBuyInfo(const QString& provider, const QString& player, const protocol::TextMap& arguments) {
    const auto found = providers.find(provider);
    if (found == providers.end())
        throw Refused(protocol::error::InvalidPurchase, "Unknown purchase provider");
    found->second(player, arguments);
}

} // namespace service
