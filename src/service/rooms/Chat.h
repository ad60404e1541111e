#pragma once

// What the lobby and the tables tell their members alike: who is there, and what they say.

#include "protocol/Fields.h"
#include "service/rooms/Room.h"

namespace service {

Message PresenceMessage(const Member& member, bool present);

enum class ChatPace { Limited, Free };

// Passes a member's line on to the whole room, or tells them to slow down when it follows the last line too
// closely.
void RelayChat(const Room& room, Member& member, const protocol::Fields& message,
               ChatPace pace = ChatPace::Limited);

} // namespace service
