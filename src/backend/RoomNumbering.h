#pragma once

// The rooms that each game starts with, as the configuration asks for them.

#include "app/config/AppConfig.h"
#include "app/model/Room.h"

namespace backend {

// The rooms of one game, without their level's defaults. QiuQiu's premium rooms follow its others.
std::vector<app::Room> NumberRooms(app::EnumGameType game, const app::AppConfig& config);

} // namespace backend
