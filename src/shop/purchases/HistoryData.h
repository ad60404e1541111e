#pragma once

// Past purchases, read from the web checkout's history and the store's into the texts of one kind of row.

#include "engine/Sprite.h"

#include <QDateTime>
#include <QJsonObject>

namespace shop {

struct CombinedHistoryData {
    // Invalid when the record's date cannot be read.
    QDateTime created;
    engine::Sprite logo;
    // Texts of up to two lines.
    QString date, order, item, status;
    // Before and after; empty when the purchase did not change them.
    QString chips, golds, vip;
};

struct CodaHistoryData : CombinedHistoryData {
    static CodaHistoryData FromJson(const QJsonObject& json);
};

struct GoogleHistoryData : CombinedHistoryData {
    static GoogleHistoryData FromJson(const QJsonObject& json);
};

} // namespace shop
