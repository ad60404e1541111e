#include "service/rooms/Chat.h"

#include "service/Text.h"

#include "protocol/tables/Common.h"

namespace service {
namespace {

namespace wire = protocol::common;

constexpr int MaxChatLength = 200;

} // namespace

Message PresenceMessage(const Member& member, bool present) {
    return Build(wire::Presence, present, member.Id(), member.firstname, member.connectId, member.avatar);
}

void RelayChat(const Room& room, Member& member, const protocol::Fields& message, ChatPace pace) {
    const QString text = CleanLine(message.String("text"), MaxChatLength);
    if (text.isEmpty())
        return;
    if (pace == ChatPace::Free || member.TakeChatTurn())
        room.Broadcast(Build(wire::Chat, member.firstname, text));
    else
        member.Send(Build(wire::Spam));
}

} // namespace service
