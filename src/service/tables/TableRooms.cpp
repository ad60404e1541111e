/*
 * Registers the listed rooms and then the added ones, kept in a function's static so that adding
 * works during static initialization.
 */
#include "service/tables/TableRooms.h"

#include "core/Additions.h"

namespace service {
namespace {

core::Additions<Rooms&>& Added() {
    static core::Additions<Rooms&> added;
    return added;
}

} // namespace

void AddTableRooms(RoomRegistration registers) {
    Added().Add(registers);
}

void RegisterTableRooms(Rooms& rooms) {
    RegisterListedTableRooms(rooms);
    Added().CallAll(rooms);
}

} // namespace service
