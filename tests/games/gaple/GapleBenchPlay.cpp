// How the table bench's player plays Gaple: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/gaple/GapleController.h"
#include "protocol/tables/Gaple.h"

namespace {

using namespace bench;
using namespace games;

// The first tile that may be laid, at the end on offer.
void LayATile(TableSession& table) {
    GapleTiles& tiles = *GapleController::Instance->tiles;
    if (const GapleChainRow& chain = *tiles.chain; chain.selectTop->IsActive())
        return table.Aim(chain.selectTop->node);
    for (const Card* card : tiles.hands->posTurn->CardList)
        if (card->TouchEnabled())
            return table.Aim(card->node);
}

const AddsTablePlay added{{.name = "gaple",
                           .game = app::EnumGameType::Gaple,
                           .roundEnd = &protocol::gaple::NewRound,
                           .glance = LayATile}};

} // namespace
