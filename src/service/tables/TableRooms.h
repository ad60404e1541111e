#pragma once

// Every game's table room. Each of the service's own defines `void RegisterNAMERoom(Rooms&)` in its own
// files, which registers its room types; the build writes the function that calls them all, from the list in
// src/service/CMakeLists.txt. A game that is built apart from the service adds its function instead.

#include "service/rooms/Rooms.h"

namespace service {

using RoomRegistration = void (*)(Rooms& rooms);

// Before the service starts. Adding a function again is harmless.
void AddTableRooms(RoomRegistration registers);

// The service's own rooms, then those added.
void RegisterTableRooms(Rooms& rooms);
// Written by the build.
void RegisterListedTableRooms(Rooms& rooms);

} // namespace service
