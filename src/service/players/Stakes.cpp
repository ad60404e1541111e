/*
 * Keeps the money that lies on tables in one row for each room and player, and moves it to and
 * from accounts. BuyIn debits the account and creates or raises the row, Settle and Adjust change
 * rows that exist, and CashOut deletes the row and credits the account. Each such move is one
 * transaction, so an amount is never in both places or in neither.
 */
#include "service/players/Stakes.h"

namespace service {

Stakes::Stakes(Database& database, Accounts& accounts) : database(database), accounts(accounts) {
    // The primary key is what BuyIn's ON CONFLICT acts on. The CHECK rejects a change that would
    // take a stake below zero.
    database.Execute("CREATE TABLE IF NOT EXISTS stakes (room TEXT NOT NULL, player TEXT NOT NULL, "
                     "currency INTEGER NOT NULL, amount REAL NOT NULL CHECK (amount >= 0), "
                     "PRIMARY KEY (room, player))");
}

double Stakes::BuyIn(const QString& room, const QString& player, Currency currency, double amount) {
    return database.Transaction([&] {
        // Comes first, so that a refused debit leaves no stake behind. A second buy-in adds to the
        // row: 500 and then 300 make 800. The row keeps its first currency, so later buy-ins must
        // use the same.
        const double balance = accounts.Debit(player, currency, amount).after;
        database.Execute("INSERT INTO stakes VALUES (?, ?, ?, ?) "
                         "ON CONFLICT DO UPDATE SET amount = amount + excluded.amount",
                         {room, player, static_cast<int>(currency), amount});
        return balance;
    });
}

void Stakes::Settle(const QString& room, const std::map<QString, double>& stacks) {
    database.Transaction([&] {
        for (const auto& [player, stack] : stacks)
            database.Execute("UPDATE stakes SET amount = ? WHERE room = ? AND player = ?",
                             {stack, room, player});
    });
}

void Stakes::Adjust(const QString& room, const std::map<QString, double>& changes) {
    database.Transaction([&] {
        for (const auto& [player, change] : changes)
            database.Execute("UPDATE stakes SET amount = amount + ? WHERE room = ? AND player = ?",
                             {change, room, player});
    });
}

double Stakes::CashOut(const QString& room, const QString& player) {
    return CashOut(room, player, Amount(room, player));
}

// Credits the given stack, not the stored amount; the row supplies only the currency. Deleting it
// in the same statement means that a repeated call finds nothing, credits nothing and gives 0.
double Stakes::CashOut(const QString& room, const QString& player, double stack) {
    return database.Transaction([&] {
        const QVariant currency = database.Scalar(
            "DELETE FROM stakes WHERE room = ? AND player = ? RETURNING currency", {room, player});
        if (!currency.isValid())
            return 0.0;
        accounts.Credit(player, static_cast<Currency>(currency.toInt()), stack);
        return stack;
    });
}

double Stakes::Amount(const QString& room, const QString& player) {
    return database.Scalar("SELECT amount FROM stakes WHERE room = ? AND player = ?", {room, player})
        .toDouble();
}

// Each player is cashed out in a transaction of their own, so if this is interrupted, the
// remaining stakes are still there for the next call.
void Stakes::ReturnRoom(const QString& room) {
    for (const auto& row : database.Query("SELECT player FROM stakes WHERE room = ?", {room}))
        CashOut(room, row[0].toString());
}

void Stakes::ReturnAll() {
    for (const auto& row : database.Query("SELECT DISTINCT room FROM stakes"))
        ReturnRoom(row[0].toString());
}

} // namespace service
