/*
 * Turns each table that the protocol numbering yields into a Room, with its enums kept as names
 * and its id as decimal text, the form in which RoomCatalogue compares ids with the service's
 * listing.
 */
#include "backend/RoomNumbering.h"

#include "app/model/GameFacts.h"
#include "protocol/TableNumbering.h"

namespace backend {
namespace {

using namespace app;

Room ToRoom(const protocol::NumberedTable& table) {
    // The rule is filled in for premium tables alone. Code, type and buy-ins stay unset until
    // RoomCatalogue::WithDefaults adds them.
    return {.roomid = QString::number(table.id),
            .game = EnumName(table.game),
            .ver = table.roomType,
            .status = EnumName(table.status),
            .region = EnumName(table.region),
            .level = table.level,
            .max = table.seats,
            .betrule = table.status == EnumRoomStatus::Premium ? EnumName(table.rule) : QString()};
}

} // namespace

std::vector<Room> NumberRooms(EnumGameType game, const AppConfig& config) {
    std::vector<Room> rooms;
    std::ranges::transform(protocol::NumberTables(game, config.RoomLevelCount(Games::NameOf(game))),
                           std::back_inserter(rooms), ToRoom);
    if (game == EnumGameType::QiuQiu)
        std::ranges::transform(protocol::NumberPremiumTables(config.RoomPremiumLevelCount()),
                               std::back_inserter(rooms), ToRoom);
    return rooms;
}

} // namespace backend
