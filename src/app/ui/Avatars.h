#pragma once

// The built-in avatar pictures. A player's avatar number 0 stands for the picture of their social account.

#include "engine/Sprite.h"

namespace app::Avatars {

inline constexpr int Count = 79;

// Shown while no picture is known, and for a Play Games player who has chosen none.
inline constexpr auto UserDefaultImage = "avatar/default";
inline constexpr auto PlayGamesImage = "avatar/playgames";

// No sprite for a number outside 0 to 78.
inline engine::Sprite GetAvatarTexture(int idx) {
    return idx >= 0 && idx < Count ? QString::asprintf("avatar/%02d.png", idx) : QString();
}

} // namespace app::Avatars
