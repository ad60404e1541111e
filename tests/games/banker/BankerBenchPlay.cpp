// How the table bench's player plays the banker tables: the least that keeps them in every round, and their
// chips moving.

#include "TableSession.h"
#include "games/banker/BankerController.h"
#include "protocol/tables/Banker.h"

namespace {

using namespace bench;
using namespace games;

// The smallest bet, and the hand as it lies.
void BetAgainstTheBank(TableSession& table) {
    const BankerController& game = *BankerController::Instance;
    if (game.betController->BetShown())
        table.AimAt({"btnBet1", "btnCheck"});
    else if (game.betController->ReadyShown())
        table.AimAt({"btnReady"});
}

const AddsTablePlay qiu{{.name = "bqiu",
                         .game = app::EnumGameType::BQiu,
                         .roundEnd = &protocol::banker::NewRound,
                         .glance = BetAgainstTheBank}};
const AddsTablePlay ceme{{.name = "bceme",
                          .game = app::EnumGameType::BCeme,
                          .roundEnd = &protocol::banker::NewRound,
                          .glance = BetAgainstTheBank}};

} // namespace
