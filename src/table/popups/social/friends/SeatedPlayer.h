#pragma once

// A player as their seat shows them.

#include "engine/Sprite.h"

namespace table {

struct SeatedPlayer {
    int sit = 0;
    QString conid;
    QString username;
    // The level's name.
    QString level;
    int avatar = 0;
    engine::Sprite texture;
};

} // namespace table
