#pragma once

// A table's chat: a panel that rises from the bottom left corner, and the button that opens it. The player's
// own lines appear only as the room sends them back.

#include "app/ui/widgets/Badger.h"
#include "table/popups/social/chat/AdminChat.h"
#include "table/popups/social/chat/ChatList.h"

namespace table {

class PopupChatMobile : public Component, public Single<PopupChatMobile> {
public:
    static constexpr auto Template = "table/popups/social/chat/PopupChatMobile.qml";
    using Component::Component;

    // Dropped while the chat is muted; an admin's message is not.
    void AddChat(const QString& username, const QString& message);
    void AddAdminChat(const QString& message, const QString& username);

    void AddUser(int tableId, const QString& username, int avatar, const QString& conId) {
        scrollUser->AddUser(tableId, username, avatar, conId);
    }
    void RemoveUser(int tableId) { scrollUser->RemoveUser(tableId); }
    bool HasUser(int tableId) const { return scrollUser->HasUser(tableId); }
    void ClearUsers() { scrollUser->Clear(); }

private:
    void OnCreated() override;

    void ShowHideChat(bool isOn);
    void ShowContinue(bool isOn);
    void SendChat();
    void MuteChange(bool isOn);
    void NoteArrival();
    void UpdateTimeChat();

    Ref<Badger> badger = Bind("badger");
    Ref<Node> posChatHide = Bind("posChatHide");
    Ref<Node> posChatOpen = Bind("posChatOpen");
    Ref<Node> panelChat = Bind("panelChat");
    Ref<Node> sheet = Bind("sheet");
    Ref<Toggle> toggleChat = Bind("toggleChat");
    Ref<Node> arrowChat = Bind("arrowChat");
    Ref<InputField> chatInputEmoji = Bind("chatInputEmoji");
    Ref<Button> buttonSend = Bind("buttonSend");
    Ref<ChatList> scrollChat = Bind("scrollChat");
    Ref<UserOnlineList> scrollUser = Bind("scrollUser");
    Ref<AdminChat> adminChat = Bind("adminChat");
    Ref<Button> buttonModal = Bind("buttonModal");
    Ref<Toggle> toggleMute = Bind("toggleMute");
    Ref<Node> muteInfo = Bind("muteInfo");
    Sequence slide;
};

} // namespace table
