/*
 * Keeps the menu's chat room joined and turns its messages into chat lines, a list of members and
 * an unread badge. Showing the chat starts a join; a failed join, or a loss while the chat is
 * open, starts a countdown that tries again. Incoming messages are queued in msgList and handled
 * on the next fixed step, which the loop is kept awake for.
 */
#include "lobby/chat/LobbyChat.h"

#include "core/Resources.h"
#include "protocol/Fields.h"
#include "protocol/tables/Common.h"

namespace lobby {

namespace wire = protocol::common;
using namespace protocol::literals;

namespace {

constexpr double ReconnectSeconds = 30;

platform::RoomRequest LobbyRequest(const User& user) {
    // These pairs go with the join request; a user without a first name joins as "NoName".
    platform::TextMap joinData{{"fn", user.firstname.isEmpty() ? "NoName" : user.firstname},
                               {"em", user.email},
                               {"av", ToText(user.avatarIdx)},
                               {"vr", core::Version()}};
    if (user.isAdmin)
        joinData.Set("adm", "1");
    return {.roomId = "lobbychat", .roomType = "lobby", .visible = false, .joinData = joinData};
}

} // namespace

void LobbyChat::OnCreated() {
    // Keeps the loop going only while messages wait for the next fixed step.
    KeepTheLoopAwake(false);
    countDown->SetParts({.countdownText = conInfo});
    chatInputEmoji->SetFilter(Util::IsPlainCharacter);
    chatInputEmoji->onSubmit.Set(this, [this] { SendChat(); });
    btnSend->onClick.Set(this, [this] { SendChat(); });
    Hide();
}

void LobbyChat::OnDestroyed() {
    // Before the first successful join con is null, which Connected covers.
    if (Connected())
        con->Disconnect();
}

void LobbyChat::Show() {
    content->SetActive(true);
    chatInputEmoji->Focus();
    TryToConnect();
}

void LobbyChat::Hide() {
    content->SetActive(false);
}

void LobbyChat::TryToConnect() {
    // Show and the countdown both come here freely: the call does nothing without a user or a
    // client, when already connected, or while a join is under way.
    if (!User::Instance || !PIO::client || Connected() || joining)
        return;
    // Set first: stopping the countdown runs its end action, which is this function.
    joining = true;
    countDown->StopCountDown();
    ShowInfo("Connecting to game lobby ...");
    const auto onJoined = [this](std::shared_ptr<platform::Connection> connection) {
        // Cleared in both callbacks, since a flag left set would block every later try.
        joining = false;
        LobbyConnected(std::move(connection));
    };
    const auto onError = [this](const platform::ServiceError& error) {
        joining = false;
        core::Log() << error.message;
        StartCountDown("Unable to connect, " + error.code);
    };
    PIO::client->GetMultiplayer().CreateJoinRoom(LobbyRequest(*User::Instance), {this, onJoined, onError});
}

void LobbyChat::LobbyConnected(std::shared_ptr<platform::Connection> connection) {
    con = std::move(connection);
    con->messageReceived.Set(this, [this](const protocol::Message& message) {
        // Only stored here. OnFixedStep does the handling, and waking the loop makes sure that
        // such a step follows.
        msgList.push_back(message);
        KeepTheLoopAwake(true);
    });
    con->disconnected.Set(this, [this](const QString& reason) { HandleDisconnect(reason); });
    ShowInfo({});
    // Empties the queue as well as the lines, so nothing from the previous connection is handled
    // in the new one.
    ClearChat();
    // The room names everybody present, but not those who left in the meantime.
    scrollUser->Clear();
    badger->SetBadger(0);
    chatInputEmoji->SetText({});
}

void LobbyChat::HandleDisconnect(const QString& reason) {
    ClearChat();
    // While the chat is hidden no retry is scheduled; the next Show makes the join.
    if (content->IsActive())
        StartCountDown("Disconnected " + reason);
}

void LobbyChat::StartCountDown(const QString& info) {
    // A countdown already running keeps its text and its remaining time.
    if (countDown->IsCounting())
        return;
    const QString text = info + "\ntry to reconnect in";
    ShowInfo(text);
    countDown->InitSecond(ReconnectSeconds, text);
    countDown->StartCountDown({.onTimerStop = [this] { TryToConnect(); }});
}

void LobbyChat::ShowInfo(const QString& text) {
    conInfo->SetText(text);
    conInfo->SetActive(!text.isEmpty());
}

void LobbyChat::OnFixedStep() {
    KeepTheLoopAwake(false);
    // The queue is emptied before the first message is handled, so the loop runs over its own list
    // and a change to msgList meanwhile does not disturb it.
    for (const protocol::Message& message : std::exchange(msgList, {})) {
        // The try stands inside the loop, so a malformed message is logged and those after it are
        // still handled.
        try {
            Handle(message);
        } catch (const protocol::MalformedMessage& error) {
            core::LogError() << error.what();
        }
    }
}

void LobbyChat::Handle(const protocol::Message& message) {
    if (message.Type() == wire::Presence.Type()) {
        const protocol::Fields user(wire::Presence, message);
        // Avatar and conId may be missing from a presence message; 0 and an empty string stand in
        // for them.
        AddRemoveUser(user.Bool("online"), user.Int("id"), user.String("name"),
                      user.Has("avatar") ? user.Int("avatar") : 0,
                      user.Has("conId") ? user.String("conId") : QString());
    } else if (message.Type() == wire::Chat.Type()) {
        const protocol::Fields chat(wire::Chat, message);
        AddChat(chat.String("name"), chat.String("text"));
    } else if (message.Type() == wire::Spam.Type()) {
        AddChat("Admin", "No spam please, delay 3 seconds between chat");
    }
}

void LobbyChat::AddChat(const QString& username, const QString& message) {
    scrollChat->AddChat(username, message, true);
    const bool seen = content->IsActive();
    // With 2 unread lines a further one makes 3 while hidden, and sets 0 while shown. Join and
    // leave lines pass through here too and count alike.
    badger->SetBadger(seen ? 0 : badger->Count() + 1);
    if (seen)
        scrollChat->UpdateTimeChat();
}

void LobbyChat::AddRemoveUser(bool add, int tableId, const QString& username, int avatar,
                              const QString& conId) {
    if (!add) {
        scrollUser->RemoveUser(tableId);
        if (!username.isEmpty())
            AddChat({}, username + " leave lobby");
    } else if (scrollUser->AddUser(tableId, username, avatar, conId)) {
        // Written only when AddUser returns true, and a leave line only when the message carries a
        // name.
        AddChat({}, username + " join lobby");
    }
}

void LobbyChat::ClearChat() {
    msgList.clear();
    scrollChat->ClearChat();
}

void LobbyChat::SendChat() {
    // The sent text is not added to the list here; lines appear through Handle. The field is
    // emptied whether or not anything was sent.
    if (const QString text = chatInputEmoji->Text(); !text.isEmpty() && Connected())
        con->Send(protocol::Build<wire::Say>("text"_f = text));
    chatInputEmoji->SetText({});
}

} // namespace lobby
