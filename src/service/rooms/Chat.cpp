#include "service/rooms/Chat.h"

#include "service/Text.h"

namespace service {
namespace {

constexpr int MaxChatLength = 200;

} // namespace

Message PresenceMessage(const Member& member, bool present) {
    return Message("usr", present, member.Id(), member.firstname, member.connectId, member.avatar);
}

void RelayChat(const Room& room, Member& member, const Message& message, ChatPace pace) {
    const QString text = CleanLine(message.GetString(0), MaxChatLength);
    if (text.isEmpty())
        return;
    if (pace == ChatPace::Free || member.TakeChatTurn())
        room.Broadcast(Message("cht", member.firstname, text));
    else
        member.Send(Message("spm"));
}

} // namespace service
