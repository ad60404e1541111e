// How the table bench's player plays Baccarat: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/baccarat/BaccaratController.h"
#include "protocol/tables/Baccarat.h"

namespace {

using namespace bench;
using namespace games;
using namespace protocol::literals;

// Needs a live controller instance, which it dereferences unchecked. The counter moves only while
// betting is open, since the test before it short-circuits, and every third such call aims at an
// area. The increment comes before the area is worked out, so the areas run 2, 5, 8, 11 and then 2
// again.
void BetOnTheBoard(TableSession& table) {
    static int bets = 0;
    const BaccaratController& game = *BaccaratController::Instance;
    if (game.betController->IsBetting() && bets++ % 3 == 0)
        table.Aim(game.tableBaccarat->Area(EnumBaccaratBet(1 + bets % 12))->tap->node);
}

// The twelve areas here and the 12 in BetOnTheBoard have to change together.
const AddsTablePlay added{{.name = "baccarat",
                           .game = app::EnumGameType::Baccarat,
                           .roundEnd = &protocol::baccarat::Reset,
                           .watchers = 16,
                           .betAreas = 12,
                           .betTaken = &protocol::baccarat::Bet,
                           .area = "area",
                           .bet =
                               [](int area, double stake) {
                                   return protocol::Build<protocol::baccarat::PlaceBet>("area"_f = area,
                                                                                        "stake"_f = stake);
                               },
                           .glance = BetOnTheBoard}};

} // namespace
