// How the table bench's player plays Hold'em: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/holdem/TexasController.h"
#include "protocol/tables/Holdem.h"

namespace {

using namespace bench;
using namespace games;

void CheckOrCall(TableSession& table) {
    table.AimAt({"buttonCheck", "buttonCall", "buttonAllIn"});
}

const AddsTablePlay added{{.name = "texas",
                           .game = app::EnumGameType::Texas,
                           .roundEnd = &protocol::holdem::Countdown,
                           .glance = CheckOrCall}};

} // namespace
