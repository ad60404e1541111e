#pragma once

// The stood-in stores' books: what was offered to whom, and how far its payment has come. A paid sale reaches
// the player through the order of the same id.

#include "service/rewards/Orders.h"
#include "service/shop/Catalogue.h"

namespace service {

struct Sale {
    // Confirmed is for the store whose purchases the app must finish.
    enum class State { Open, Paid, Confirmed };

    Order ToOrder() const { return {id, player, store, offer.itemKey, offer.goods}; }

    QString id;
    QString player;
    Store store = Store::Google;
    Offer offer;
    // The web checkout's.
    int paymentType = 0;
    bool sandbox = false;
    State state = State::Open;
    QDateTime created;
};

class Sales {
public:
    Sales(Database& database, Records& records, Accounts& accounts);

    // What the product is to this player now; nothing unless it is on sale through that channel.
    std::optional<Offer> OfferTo(const QString& player, const QString& itemKey, const QString& channel);
    // The same, but throws Refused.
    Offer RequireOffer(const QString& player, const QString& itemKey, const QString& channel);

    // Gives the sale its id and date.
    Sale Open(Sale sale);
    void SetState(const QString& id, Sale::State state);

    // Throws Refused unless the player has that sale at that store.
    Sale Require(const QString& player, Store store, const QString& id);
    // Newest first.
    std::vector<Sale> PaidBy(const QString& player, Store store);

private:
    std::vector<Sale> Load(const QString& player, Store store);

    Database& database;
    Records& records;
    Accounts& accounts;
};

} // namespace service
