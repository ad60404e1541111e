#include "service/rooms/LobbyRoom.h"

#include "service/Context.h"
#include "service/rooms/Chat.h"

#include "protocol/tables/Common.h"

namespace service {

LobbyRoom::LobbyRoom(RoomSetup setup) : Room(setup), accounts(setup.context.accounts) {}

void LobbyRoom::OnJoined(Member& member) {
    for (const Member* present : Members())
        member.Send(PresenceMessage(*present, true));
    Broadcast(PresenceMessage(member, true), &member);
}

void LobbyRoom::OnMessage(Member& member, const Message& message) {
    if (message.Type() == protocol::common::Say.Type())
        RelayChat(*this, member, protocol::Fields(protocol::common::Say, message),
                  accounts.IsAdmin(member.connectId) ? ChatPace::Free : ChatPace::Limited);
}

void LobbyRoom::OnLeft(Member& member) {
    Broadcast(PresenceMessage(member, false));
}

} // namespace service
