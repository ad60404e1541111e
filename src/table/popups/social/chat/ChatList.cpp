#include "table/popups/social/chat/ChatList.h"

#include "app/util/ColorUtil.h"

namespace table {

void ChatItem::SetValue(const QString& username, const QString& message, bool randomColor) {
    constexpr int longestName = 10;
    constexpr int legibleOnDark = 140;
    chatTime = core::UtcNow();
    userText->SetText(username.left(longestName));
    messageText->SetText(message);
    if (randomColor)
        messageText->SetColor(ColorUtil::GetRandomChatColor().lighter(legibleOnDark));
    SetTime();
}

void ChatItem::SetTime() {
    timeText->SetText(DateUtil::GetPrettyDate(chatTime));
}

void ChatList::AddChat(const QString& username, const QString& message, bool randomColor) {
    if (Count() >= maxChatItem) {
        pool.ResetItem(*listChat.back());
        listChat.pop_back();
    }
    ChatItem& row = pool.GetPooledItem();
    row.node.SetAsFirstSibling();
    row.SetValue(username, message, randomColor);
    row.SetActive(true);
    listChat.emplace_front(row);
}

void ChatList::ClearChat() {
    pool.ResetAll();
    listChat.clear();
}

void ChatList::UpdateTimeChat() {
    for (ChatItem* row : listChat)
        row->SetTime();
}

void UserOnlineItem::Set(const QString& username, int avatar, const QString& conId) {
    userNameText->SetText(username);
    portrait->Show(conId, avatar);
}

bool UserOnlineList::AddUser(int tableId, const QString& username, int avatar, const QString& conId) {
    if (rows.contains(tableId))
        return false;
    UserOnlineItem& row = pool.GetPooledItem();
    row.Set(username, avatar, conId);
    row.SetActive(true);
    rows[tableId] = row;
    return true;
}

void UserOnlineList::RemoveUser(int tableId) {
    if (const auto removed = rows.extract(tableId))
        pool.ResetItem(*removed.mapped());
}

void UserOnlineList::Clear() {
    pool.ResetAll();
    rows.clear();
}

} // namespace table
