/*
 * Declares a chat whose connection outlasts its visibility: Show and Hide switch only the content
 * node, while con stays open until it drops or the component is destroyed. The fields con and
 * joining together decide whether a new join may start, and msgList carries messages from the
 * connection's callback to the fixed step.
 */
#pragma once

// The chat that everybody in the menu shares, on a connection of its own. It joins when first shown, and goes
// on receiving while hidden.

#include "app/ui/widgets/Badger.h"
#include "app/ui/widgets/CountDown.h"
#include "lobby/Lobby.h"
#include "table/popups/social/chat/ChatList.h"

namespace lobby {

class LobbyChat : public Component, public Single<LobbyChat> {
public:
    using Component::Component;

    void Show();
    void Hide();

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnDestroyed() override;

    bool Connected() const { return con && con->Connected(); }
    void TryToConnect();
    void LobbyConnected(std::shared_ptr<platform::Connection> connection);
    void HandleDisconnect(const QString& reason);
    void StartCountDown(const QString& info);
    void ShowInfo(const QString& text);

    void Handle(const protocol::Message& message);
    void AddChat(const QString& username, const QString& message);
    void AddRemoveUser(bool add, int tableId, const QString& username, int avatar, const QString& conId);
    void ClearChat();
    void SendChat();

    Ref<Node> content = Bind("content");
    Ref<Label> conInfo = Bind("conInfo");
    Ref<Badger> badger = Bind("chatBadge");
    Ref<table::ChatList> scrollChat = Bind("scrollChat");
    Ref<table::UserOnlineList> scrollUser = Bind("scrollUser");
    Ref<InputField> chatInputEmoji = Bind("chatInputEmoji");
    Ref<Button> btnSend = Bind("btnSend");
    Ref<CountDown> countDown = BindSelf();

    // Messages received but not yet handled, in order of arrival.
    std::vector<protocol::Message> msgList;
    std::shared_ptr<platform::Connection> con;
    // True from the start of a join request until either of its callbacks runs; it prevents a
    // second request meanwhile.
    bool joining = false;
};

} // namespace lobby
