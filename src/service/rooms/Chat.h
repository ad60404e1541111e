#pragma once

// What the lobby and the tables tell their members alike: who is there, and what they say.

#include "service/rooms/Room.h"

namespace service {

Message PresenceMessage(const Member& member, bool present);

enum class ChatPace { Limited, Free };

// Passes a member's "cht" on to the whole room, or answers "spm" when it follows the last line too closely.
void RelayChat(const Room& room, Member& member, const Message& message, ChatPace pace = ChatPace::Limited);

} // namespace service
