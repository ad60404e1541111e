/*
 * Makes up one player from a seat number. Each call draws its own lot, so a table may end up with
 * several level 9 players or none.
 */
#include "devtools/scripts/MadeUpPlayers.h"

#include "app/util/Util.h"

namespace devtools {

table::Occupant MadeUpPlayer(int seat, int seatCount, double inHand) {
    const QString n = QString::number(seat);
    const bool lucky = app::Util::RandomInt(1, seatCount) == seat;
    return {.connectId = "id" + n,
            .firstname = "Player" + n,
            .inHand = inHand,
            .vip = true,
            .level = lucky ? 9 : app::Util::RandomInt(0, 8),
            .avatar = app::Util::RandomInt(1, 78)};
}

} // namespace devtools
