/*
 * One ticket record, the pooled row that draws it and the list that fetches the records and fills
 * itself with such rows.
 */
#pragma once

// The player's earlier tickets, with the support desk's replies.

#include "shop/purchases/HistoryList.h"

#include <QJsonObject>

namespace shop {

struct MessageHistoryData {
    static MessageHistoryData FromJson(const QJsonObject& json);

    // FromJson fills these by position, so a field added or moved here must be added or moved
    // there too. An empty reply_date means no reply yet.
    QString id, mtype, created, ad_message, ad_reply, reply_date;
};

class MessageHistoryItem : public Component {
public:
    static constexpr auto Template = "shop/support/MessageHistoryItem.qml";
    static constexpr auto PoolKind = "message history item";
    using Component::Component;

    void SetValue(const MessageHistoryData& data);

private:
    Ref<Label> column1 = Bind("column1");
    Ref<Label> column2 = Bind("column2");
};

class MessageHistory : public HistoryList<MessageHistoryItem> {
public:
    using HistoryList::HistoryList;

    void LoadHistory();
};

} // namespace shop
