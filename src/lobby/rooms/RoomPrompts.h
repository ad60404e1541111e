#pragma once

// The questions that stand between choosing a room and entering it. Each runs `enter` at once when there is
// nothing to ask, or the player has asked not to be asked again.

#include "lobby/Lobby.h"

namespace lobby {

// A VIP room for a player who is not VIP, and otherwise a level below the player's own.
void ConfirmRoom(bool isVipRoom, int level, OnCallback enter);
// Asks a player who is not VIP every time.
void ConfirmPremiumRoom(OnCallback enter);

} // namespace lobby
