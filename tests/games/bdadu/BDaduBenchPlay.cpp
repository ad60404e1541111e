// How the table bench's player plays Bandar Dadu: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/bdadu/BDaduController.h"
#include "protocol/tables/BDadu.h"

namespace {

using namespace bench;
using namespace games;
using namespace protocol::literals;

// A new area each round, while the board takes bets and the player has none on it yet.
void BetOnTheDice(TableSession& table) {
    static int round = 0;
    const bdadu::BDaduController& game = *bdadu::BDaduController::Instance;
    if (game.board->Area(rules::DiceBet::Big)->TouchEnabled() && game.betController->Bets().empty())
        table.Aim(game.board->Area(1 + round++ % rules::DiceBet::Last)->node);
}

const AddsTablePlay added{{.name = "bdadu",
                           .game = app::EnumGameType::BDadu,
                           .roundEnd = &protocol::bdadu::Reset,
                           .watchers = 39,
                           .betAreas = rules::DiceBet::Last,
                           .betTaken = &protocol::bdadu::Bet,
                           .area = "kind",
                           .bet =
                               [](int kind, double stake) {
                                   return protocol::Build<protocol::bdadu::PlaceBet>("kind"_f = kind,
                                                                                     "stake"_f = stake);
                               },
                           .glance = BetOnTheDice}};

} // namespace
