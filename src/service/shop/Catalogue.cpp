/*
 * Expands a fixed table of packs into one product record for each pack and payment channel, and
 * reads such a record back as an offer to one buyer. PublishCatalogue writes the terms that depend
 * on the buyer twice, under names ending in Free and Vip, and FindOffer reads one of the two sets,
 * so both sides must agree on the field names. Offers come from the stored records, not from the
 * table, so an edited pack takes effect once PublishCatalogue has run again.
 */
#include "service/shop/Catalogue.h"

#include <QLocale>

#include <cmath>

namespace service {
namespace {

struct Pack {
    const char* type;
    double price;
    // Before any bonus: golds for the Gold type, chips for the other two. A Vip pack gives these
    // chips on top of its days.
    double value;
    double bonusPercent = 0;
    int vipDays = 0;
    bool hot = false;
};

constexpr Pack Packs[] = {
    {"Chip", 5'000, 10e6},
    {"Chip", 15'000, 40e6, 5},
    {"Chip", 30'000, 100e6, 10, 0, true},
    {"Chip", 60'000, 250e6, 20},
    {"Chip", 150'000, 800e6, 25},
    {"Chip", 300'000, 2e9, 30},
    {"Chip", 750'000, 6e9, 40},
    {"Chip", 1'500'000, 16e9, 50, 0, true},
    {"Vip", 5'000, 2e6, 0, 1},
    {"Vip", 25'000, 20e6, 0, 7},
    {"Vip", 75'000, 100e6, 0, 30, true},
    {"Vip", 200'000, 400e6, 0, 90},
    {"Gold", 15'000, 20e3},
    {"Gold", 60'000, 100e3, 10},
    {"Gold", 150'000, 300e3, 20, 0, true},
    {"Gold", 400'000, 1e6, 30},
};

struct Channel {
    const char* code;
    // A store has one price for everybody; the web checkout can give VIP buyers a discount on chips.
    double vipDiscountPercent = 0;
    // A pack at exactly this price is still offered: TLK keeps the Gold pack of 400'000 but not
    // the Chip packs of 750'000 and more.
    double highestPrice = std::numeric_limits<double>::infinity();
};

constexpr Channel Channels[] = {{"GPY"}, {"FBC"}, {"BNK", 10}, {"WLT", 10}, {"TLK", 10, 400'000}};

constexpr double VipExtraBonusPercent = 25;
constexpr double Million = 1e6;
constexpr double Cents = 100;

// A discount is passed as a negative percentage: 15'000 at -10 becomes 13'500, and 40e6 at 5
// becomes 42e6.
double Changed(double amount, double percent) {
    return std::round(amount * (100 + percent) / 100);
}

QString Grouped(double amount) {
    return QLocale(QLocale::English).toString(amount, 'f', 0);
}

DatabaseObject ProductRecord(const Channel& channel, const Pack& pack) {
    // PriceIDR must fit an int after the multiplication by 100, which holds for prices up to about
    // 21 million; the dearest pack gives 150'000'000.
    DatabaseObject record{{"Active", true},
                          {"Channel", channel.code},
                          {"BaseType", pack.type},
                          {"BaseCur", CurrencyCode},
                          {"BasePrice", pack.price},
                          {"BaseVal", pack.value},
                          {"VipDay", pack.vipDays},
                          {"IsHot", pack.hot},
                          {"PriceIDR", static_cast<int>(pack.price * Cents)}};
    // PriceM is the net price of a million units: 5'000 for 10e6 chips gives 500.
    const auto setTerms = [&](const QString& buyer, double discount, double bonus) {
        const double price = Changed(pack.price, -discount);
        const double value = Changed(pack.value, bonus);
        record.Set("PercentDiscount" + buyer, discount)
            .Set("PercentBonus" + buyer, bonus)
            .Set("NetPrice" + buyer, price)
            .Set("NetVal" + buyer, value)
            .Set("PriceM" + buyer, price / value * Million);
    };
    const bool chips = QLatin1String(pack.type) == "Chip";
    setTerms("Free", 0, pack.bonusPercent);
    // The VIP bonus is added to the pack's percentage, not compounded with it. The 15'000 Chip
    // pack through BNK gives 42e6 chips for 15'000 to a free buyer, and 52e6 for 13'500 to a VIP.
    setTerms("Vip", chips ? channel.vipDiscountPercent : 0,
             pack.bonusPercent + (chips ? VipExtraBonusPercent : 0));
    return record;
}

// Parts that are zero are left out, as in "7 day VIP PASS + 20,000,000 Chips".
QString NameOf(const Goods& goods) {
    QStringList parts;
    if (goods.vipDays > 0)
        parts << QString("%1 day VIP PASS").arg(goods.vipDays);
    if (goods.chips > 0)
        parts << Grouped(goods.chips) + " Chips";
    if (goods.golds > 0)
        parts << Grouped(goods.golds) + " Golds";
    return parts.join(" + ");
}

} // namespace

void PublishCatalogue(Records& records) {
    for (const Channel& channel : Channels) {
        std::map<QString, int> counts;
        for (const Pack& pack : Packs) {
            // As in "gpychip3". Orders keep the key, so a new pack goes after the others of its type.
            const QString key =
                QString("%1%2%3").arg(channel.code, pack.type).arg(++counts[pack.type]).toLower();
            // The number has been counted up already, so a pack that is too dear for the channel
            // leaves a gap and the keys after it stay the same in all channels.
            if (pack.price <= channel.highestPrice)
                records.Put(protocol::table::PayVaultItems, key, ProductRecord(channel, pack));
        }
    }
}

std::optional<Offer> FindOffer(Records& records, const QString& itemKey, bool buyerIsVip) {
    const DatabaseObject record = records.LoadOrNew(protocol::table::PayVaultItems, itemKey);
    // An unknown key and a withdrawn product both end here.
    if (!record.GetBool("Active"))
        return std::nullopt;
    const QString buyer = buyerIsVip ? "Vip" : "Free";
    const QString type = record.GetString("BaseType");
    // The days are the same for both kinds of buyer; the amount goes to golds or to chips, never
    // to both.
    Goods goods{.vipDays = record.GetInt("VipDay")};
    (type == "Gold" ? goods.golds : goods.chips) = record.GetDouble("NetVal" + buyer);
    return Offer{itemKey,       record.GetString("Channel"),          type,
                 NameOf(goods), record.GetDouble("NetPrice" + buyer), goods};
}

QString PriceText(double price) {
    return CurrencyCode + ' ' + Grouped(price);
}

} // namespace service
