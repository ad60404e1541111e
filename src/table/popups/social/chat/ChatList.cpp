/*
 * Fills the two scroll lists of a chat from pooled rows. Chat lines sit in a deque in the order of
 * the screen, newest at the front, so the one to drop is at the back. The presence list keeps its
 * people apart from their rows, so someone can be added or removed while the list is hidden.
 */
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
    // The oldest row returns to the pool before a new one is taken, so the 100th line leaves 99 on
    // show.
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
    if (HasUser(tableId))
        return false;
    present.push_back({tableId, username, avatar, conId, {}});
    // While the list is hidden the person waits without a row, and OnEnabled makes it later.
    if (node.IsActive())
        MakeRows();
    return true;
}

void UserOnlineList::MakeRows() {
    // People who have a row are skipped, so a repeated call adds just the missing ones.
    for (Present& person : present)
        if (!person.row) {
            person.row = pool.GetPooledItem();
            person.row->Set(person.username, person.avatar, person.conId);
            person.row->SetActive(true);
        }
}

void UserOnlineList::RemoveUser(int tableId) {
    const auto person = Find(tableId);
    if (person == present.end())
        return;
    // Someone who left before the list was seen has no row to give back.
    if (person->row)
        pool.ResetItem(*person->row);
    present.erase(person);
}

void UserOnlineList::Clear() {
    pool.ResetAll();
    present.clear();
}

} // namespace table
