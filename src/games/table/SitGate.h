#pragma once

// What a tap on a free seat leads to: the shop prompt, a warning about the level, or the buy-in.

#include "table/base/TableScene.h"

namespace games {

// The stored setting that is present once the player wants no more warnings about low rooms.
inline constexpr auto IgnoreLevelSetting = "ignorelevel";

void RunSitGate(const table::TableScene& scene, int sit);

} // namespace games
