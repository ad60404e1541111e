#pragma once

// What the shop sells: packs of chips, golds and VIP days, each offered once for every payment channel.

#include "service/players/Accounts.h"

namespace service {

// A product as one buyer gets it.
struct Offer {
    QString itemKey;
    // "TLK", "BNK", "WLT", "GPY" or "FBC".
    QString channel;
    // "Chip", "Vip" or "Gold".
    QString type;
    QString name;
    // In rupiah.
    double price = 0;
    Goods goods;
};

void PublishCatalogue(Records& records);
// Nothing when no such product is on sale.
std::optional<Offer> FindOffer(Records& records, const QString& itemKey, bool buyerIsVip);

inline const QString CurrencyCode = "IDR";
// As in "IDR 15,000".
QString PriceText(double price);

} // namespace service
