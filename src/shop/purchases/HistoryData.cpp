#include "shop/purchases/HistoryData.h"

#include "app/util/DateUtil.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "shop/Pictures.h"

namespace shop {

using namespace app;

namespace {

QString Text(const QJsonObject& json, const char* key) {
    return json[key].toVariant().toString();
}

QString GetCarrier(const QString& mnoid) {
    static const QHash<QString, QString> carriers{
        {"22", "INDOSAT"}, {"23", "XL"}, {"24", "TELKOMSEL"}, {"26", "THREE"}, {"27", "SMARTFREN"}};
    return carriers.value(mnoid, mnoid);
}

QString ChangeText(const QString& before, const QString& after) {
    return "BEFORE " + before + "\nAFTER " + after;
}

QString AmountChange(const QString& before, const QString& after) {
    const auto written = [](const QString& text) {
        return text.isEmpty() ? text : Util::FormatNumber(text.toDouble());
    };
    return before == after ? QString() : ChangeText(written(before), written(after));
}

QString VipChange(const QString& before, const QString& after) {
    // The store's history may have an empty date as two apostrophes.
    return QString(before).remove("''") == QString(after).remove("''") ? QString()
                                                                       : ChangeText(before, after);
}

// A price that is no number is logged and counts as 0.
double TryConvert(const QString& value) {
    bool read = false;
    const double number = value.toDouble(&read);
    if (!read)
        core::LogError() << "Unreadable price" << value;
    return read ? number : 0;
}

CombinedHistoryData Begin(const QJsonObject& json, const char* priceKey, const char* nameKey) {
    const QString text = Text(json, "created");
    const QDateTime created = Util::TryParseExactDate(text, {}, "dd-MM-yyyy HH:mm:ss");
    return {.created = created,
            .date = text + "\n" + (created.isValid() ? DateUtil::GetPrettyDate(created) : QString()),
            .item =
                "IDR " + Util::FormatNumber(TryConvert(Text(json, priceKey))) + "\n" + Text(json, nameKey)};
}

} // namespace

CodaHistoryData CodaHistoryData::FromJson(const QJsonObject& json) {
    CombinedHistoryData data = Begin(json, "itemPrice", "itemName");
    data.logo = PaymentLogo(Text(json, "paymentType"));
    data.order = Text(json, "orderId") + "\n" + Text(json, "txnId");
    data.status = Text(json, "status") + "\n" + GetCarrier(Text(json, "mnoid"));
    data.chips = AmountChange(Text(json, "chip_before"), Text(json, "chip_after"));
    data.golds = AmountChange(Text(json, "gold_before"), Text(json, "gold_after"));
    data.vip = VipChange(Text(json, "vip_before"), Text(json, "vip_after"));
    return {data};
}

GoogleHistoryData GoogleHistoryData::FromJson(const QJsonObject& json) {
    CombinedHistoryData data = Begin(json, "itemprice", "itemname");
    data.logo = ChannelLogo(EnumShopChannel::GPY);
    data.order = Text(json, "orderid");
    data.status = Text(json, "status") + "\nGoogle";
    data.chips = AmountChange(Text(json, "cbefore"), Text(json, "cafter"));
    data.golds = AmountChange(Text(json, "gbefore"), Text(json, "gafter"));
    data.vip = VipChange(Text(json, "vbefore"), Text(json, "vafter"));
    return {data};
}

} // namespace shop
