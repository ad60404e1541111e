#pragma once

// The stored mute state, which the chat panel and the ticker each have a switch for.

#include "table/popups/social/Social.h"

namespace table::ChatMute {

bool IsMuted();
// Stores what a switch was turned to. A player below the level for muting gets a toast, the switch springs
// back, and the answer is false.
bool Follow(Toggle& toggleMute);

} // namespace table::ChatMute
