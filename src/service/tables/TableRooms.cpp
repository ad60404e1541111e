#include "service/tables/TableRooms.h"

#include <algorithm>
#include <vector>

namespace service {
namespace {

std::vector<RegisterRooms>& Added() {
    static std::vector<RegisterRooms> added;
    return added;
}

} // namespace

void AddTableRooms(RegisterRooms registers) {
    if (std::ranges::find(Added(), registers) == Added().end())
        Added().push_back(registers);
}

void RegisterTableRooms(Rooms& rooms) {
    RegisterListedTableRooms(rooms);
    for (const RegisterRooms registers : Added())
        registers(rooms);
}

} // namespace service
