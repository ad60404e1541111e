#pragma once

// The ids, regions and kinds of the rooms that each game starts with. Every app works them out alike, so
// players who pick the same room meet in it.

#include "app/config/AppConfig.h"
#include "app/model/Room.h"

namespace backend {

// The rooms of one game, without their level's defaults. QiuQiu's premium rooms follow its others.
std::vector<app::Room> NumberRooms(app::EnumGameType game, const app::AppConfig& config);

} // namespace backend
