#include "service/rooms/LobbyRoom.h"

#include "service/Context.h"

namespace service {
namespace {

Message UserMessage(bool present, const Member& member) {
    return Message("usr", present, member.Id(), member.firstname, member.connectId, member.avatar);
}

} // namespace

void LobbyRoom::OnJoined(Member& member) {
    for (const Member* present : Members())
        member.Send(UserMessage(true, *present));
    Broadcast(UserMessage(true, member), &member);
}

void LobbyRoom::OnMessage(Member& member, const Message& message) {
    if (message.Type() != "cht")
        return;
    const QString text = CleanChat(message.GetString(0));
    if (text.isEmpty())
        return;
    if (context.accounts.IsAdmin(member.connectId) || member.TakeChatTurn())
        Broadcast(Message("cht", member.firstname, text));
    else
        member.Send(Message("spm"));
}

void LobbyRoom::OnLeft(Member& member) {
    Broadcast(UserMessage(false, member));
}

} // namespace service
