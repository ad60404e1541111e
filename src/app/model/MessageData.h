#pragma once

// A message of the inbox.

#include <QJsonObject>
#include <QString>

namespace app {

struct MessageData {
    static MessageData FromJson(const QJsonObject& json) {
        return {.id = json["id"].toVariant().toInt(),
                .text = json["text"].toString(),
                .link = json["link"].toString(),
                .sender = json["sender"].toString(),
                .created = json["created"].toString()};
    }
    QJsonObject ToJson() const {
        return {{"id", id}, {"text", text}, {"link", link}, {"sender", sender}, {"created", created}};
    }
    bool operator==(const MessageData&) const = default;

    // Higher for newer messages.
    int id = 0;
    QString text;
    QString link;
    QString sender;
    // As the web service writes it.
    QString created;
};

} // namespace app
