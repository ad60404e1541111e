#pragma once

// Every game's table room. Each defines `void RegisterNAMERoom(Rooms&)` in its own files, which registers its
// room types; the build writes the function that calls them all, from the list in src/service/CMakeLists.txt.

#include "service/rooms/Rooms.h"

namespace service {

void RegisterTableRooms(Rooms& rooms);

} // namespace service
