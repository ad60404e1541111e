#pragma once

// Arrays of records as JSON, wrapped in an object whose only key is "Items". A record takes part with
// `static T FromJson(const QJsonObject&)` and, to be written, `QJsonObject ToJson() const`.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace app::JsonHelper {

inline constexpr QStringView itemsKey = u"Items";

// Nothing when the text is not a wrapped array.
template <class T>
std::optional<std::vector<T>> FromJson(const QString& json) {
    const QJsonValue items = QJsonDocument::fromJson(json.toUtf8()).object().value(itemsKey);
    if (!items.isArray())
        return std::nullopt;
    std::vector<T> records;
    for (const auto& item : items.toArray())
        records.push_back(T::FromJson(item.toObject()));
    return records;
}

template <class T>
QString ToJson(const std::vector<T>& records, bool prettyPrint = false) {
    QJsonArray items;
    for (const T& record : records)
        items.append(record.ToJson());
    const QJsonDocument document(QJsonObject{{itemsKey.toString(), items}});
    return QString::fromUtf8(document.toJson(prettyPrint ? QJsonDocument::Indented : QJsonDocument::Compact));
}

} // namespace app::JsonHelper
