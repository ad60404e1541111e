#pragma once

// An order paid through the web checkout that waits to be claimed.

#include <QJsonDocument>
#include <QJsonObject>

namespace backend {

struct CodaItem {
    // The product's key.
    QString itemId;
    QString itemType;
    // Chips and VIP days, as decimal texts.
    QString itemVal;
    QString itemDay;
    QString orderId;
    QString userId;
    QString payType;
    QString purchaseTime;
    QString txnId;
};

struct Coda {
    static Coda FromJson(const QJsonObject& json) {
        return {Text(json, "id"), Text(json, "signature"), Text(json, "decrypted")};
    }

    CodaItem Item() const {
        const QJsonObject json = QJsonDocument::fromJson(decrypted.toUtf8()).object();
        return {Text(json, "itemId"),  Text(json, "itemType"),     Text(json, "itemVal"),
                Text(json, "itemDay"), Text(json, "orderId"),      Text(json, "userId"),
                Text(json, "payType"), Text(json, "purchaseTime"), Text(json, "txnId")};
    }

    QString id;
    QString signature;
    // The order's details as JSON.
    QString decrypted;

private:
    static QString Text(const QJsonObject& json, const QString& key) {
        return json[key].toVariant().toString();
    }
};

} // namespace backend
