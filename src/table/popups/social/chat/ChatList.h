#pragma once

// The two lists of a chat, at a table and in the lobby: its lines and who is present. Bind each to a
// ScrollList.

#include "backend/Portrait.h"
#include "table/popups/social/Social.h"

#include <deque>

namespace table {

class ChatItem : public Component {
public:
    static constexpr auto Template = "table/popups/social/chat/ChatItem.qml";
    using Component::Component;

    void SetValue(const QString& username, const QString& message, bool randomColor);
    void SetTime();

private:
    Ref<Label> userText = Bind("userText");
    Ref<Label> messageText = Bind("messageText");
    Ref<Label> timeText = Bind("timeText");
    QDateTime chatTime;
};

// The newest line is on top, and the oldest makes way for it.
class ChatList : public ScrollView {
public:
    static constexpr int maxChatItem = 99;
    using ScrollView::ScrollView;

    // A line with no name is a notice.
    void AddChat(const QString& username, const QString& message, bool randomColor = false);
    void ClearChat();
    void UpdateTimeChat();

    int Count() const { return static_cast<int>(listChat.size()); }

private:
    Pool<ChatItem> pool{content, "chat_", "chat item"};
    std::deque<Ref<ChatItem>> listChat;
};

class UserOnlineItem : public Component {
public:
    static constexpr auto Template = "table/popups/social/chat/UserOnlineItem.qml";
    using Component::Component;

    void Set(const QString& username, int avatar, const QString& conId);
    void Reset() { portrait->Clear(); }

private:
    Ref<backend::Portrait> portrait = Bind("portrait");
    Ref<Label> userNameText = Bind("userNameText");
};

// One row for each id that the room has given out, in the order of arrival. The rows are made when the list
// is first seen: a crowded room names many people, whom the list may never show.
class UserOnlineList : public ScrollView {
public:
    using ScrollView::ScrollView;

    // False when that id is listed already.
    bool AddUser(int tableId, const QString& username, int avatar, const QString& conId);
    void RemoveUser(int tableId);
    bool HasUser(int tableId) const { return Find(tableId) != present.end(); }
    void Clear();

private:
    struct Present {
        int tableId;
        QString username;
        int avatar;
        QString conId;
        Ref<UserOnlineItem> row;
    };

    void OnEnabled() override { MakeRows(); }
    void MakeRows();
    std::vector<Present>::const_iterator Find(int tableId) const {
        return std::ranges::find(present, tableId, &Present::tableId);
    }

    Pool<UserOnlineItem> pool{content, "userOnlineItem_", "user online item"};
    std::vector<Present> present;
};

} // namespace table
