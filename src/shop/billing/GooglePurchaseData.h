#pragma once

// A store purchase as its receipt states it.

#include "core/Log.h"

#include <QJsonDocument>

namespace shop {

struct GooglePurchaseData {
    // A receipt that cannot be read gives empty texts.
    static GooglePurchaseData FromReceipt(const QString& receipt) {
        const auto read = [](const QString& json) { return QJsonDocument::fromJson(json.toUtf8()); };
        const QJsonDocument payload = read(read(receipt)["Payload"].toString());
        const QString record = payload["json"].toString();
        if (!read(record).isObject()) {
            // The receipt itself stays out of the log: it carries the purchase's token, which redeems it.
            core::LogError() << "Could not parse receipt";
            return {};
        }
        return {record, payload["signature"].toString(), read(record)["orderId"].toString()};
    }

    // The store's record, exactly as it was signed.
    QString inAppPurchaseData;
    QString inAppDataSignature;
    QString orderId;
};

} // namespace shop
