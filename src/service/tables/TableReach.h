#pragma once

// What a table room reaches of the service: the players' accounts, stakes, progress and friends, the records
// that its events are kept in, the other rooms, the computer players and the random source. The shop, the
// rewards and the service's configuration are not a table's business.

#include "core/Random.h"
#include "service/players/Achievements.h"
#include "service/players/ComputerPlayers.h"
#include "service/players/Friends.h"
#include "service/players/Leaderboards.h"
#include "service/players/Stakes.h"
#include "service/rooms/Rooms.h"

namespace service {

struct Context;

struct TableReach {
    explicit TableReach(Context& context);

    Database& database;
    core::Random& random;
    Records& records;
    Accounts& accounts;
    Stakes& stakes;
    Achievements& achievements;
    Leaderboards& leaderboards;
    Friends& friends;
    ComputerPlayers& computers;
    Rooms& rooms;
};

} // namespace service
