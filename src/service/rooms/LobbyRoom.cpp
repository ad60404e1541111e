/*
 * Tells the lobby's members who comes and goes and relays their chat, free of the pace for
 * administrators.
 */
#include "service/rooms/LobbyRoom.h"

#include "service/Context.h"
#include "service/rooms/Chat.h"

#include "protocol/tables/Common.h"

namespace service {

LobbyRoom::LobbyRoom(RoomSetup setup) : Room(setup), accounts(setup.context.accounts) {}

void LobbyRoom::OnJoined(Member& member) {
    TellPresence(member, true);
}

void LobbyRoom::OnMessage(Member& member, const Message& message) {
    // Other types are ignored. A malformed line throws out of Fields and is dropped by Room::Run.
    if (message.Type() == protocol::common::Say.Type())
        RelayChat(*this, member, protocol::Fields(protocol::common::Say, message),
                  accounts.IsAdmin(member.connectId) ? ChatPace::Free : ChatPace::Limited);
}

void LobbyRoom::OnLeft(Member& member) {
    TellPresence(member, false);
}

} // namespace service
