#pragma once

// The ledger of paid orders. An order is entered once, with the service's own amounts, and credited once.

#include "service/players/Accounts.h"

namespace service {

enum class Store { Google, Facebook, Coda };

struct Order {
    // Unique among all stores.
    QString id;
    QString player;
    Store store = Store::Google;
    // The product's key in "PayVaultItems".
    QString itemKey;
    Goods goods;
    // The ledger fills in these two.
    QDateTime paid;
    bool credited = false;
};

class Orders {
public:
    // Checks a store's proof of purchase and enters its order, or throws Refused.
    using Provider = std::function<void(const QString& player, const protocol::TextMap& arguments)>;

    Orders(Database& database, Accounts& accounts);

    // False, with nothing changed, when an order with that id was entered before.
    bool Enter(const Order& order);
    // Oldest first.
    std::vector<Order> OfPlayer(const QString& player);
    // Credits the oldest such order that is still waiting; an empty id stands for any. Throws Refused.
    Receipt Claim(const QString& player, Store store, const QString& itemKey, const QString& id = {});
    // What crediting the order did; nothing while it has not been credited.
    std::optional<Receipt> ReceiptOf(const QString& id);

    // For the vault's use of buy information.
    void AddProvider(const QString& name, Provider provider) { providers[name] = std::move(provider); }
    void UseBuyInfo(const QString& provider, const QString& player, const protocol::TextMap& arguments);

private:
    Database& database;
    Accounts& accounts;
    std::map<QString, Provider> providers;
};

} // namespace service
