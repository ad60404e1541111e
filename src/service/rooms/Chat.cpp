/*
 * Builds the presence message and passes chat lines on to a room, cleaned and paced.
 */
#include "service/rooms/Chat.h"

#include "service/Text.h"

#include "protocol/tables/Common.h"

namespace service {
namespace {

using protocol::Build;
using namespace protocol::literals;

namespace wire = protocol::common;

} // namespace

Message PresenceMessage(const Member& member, bool present) {
    return Build<wire::Presence>("online"_f = present, "id"_f = member.Id(), "name"_f = member.firstname,
                                 "conId"_f = member.connectId, "avatar"_f = member.avatar);
}

void RelayChat(const Room& room, Member& member, const protocol::Fields& message, ChatPace pace) {
    const QString text = CleanLine(message.String("text"), protocol::MaxChatLength);
    // Returns before TakeChatTurn, so a line with nothing left after cleaning does not cost the
    // member its turn.
    if (text.isEmpty())
        return;
    // Free skips TakeChatTurn, so such a line leaves the member's last chat time alone.
    if (pace == ChatPace::Free || member.TakeChatTurn())
        room.Broadcast(Build<wire::Chat>("name"_f = member.firstname, "text"_f = text));
    else
        member.Send(Build<wire::Spam>());
}

} // namespace service
