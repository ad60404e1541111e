#pragma once

// The made-up banker tables that the tests and the developer harnesses sit at: their rooms, their players,
// and tile orders that deal chosen hands.

#include "app/model/Room.h"
#include "devtools/scripts/MadeUpPlayers.h"
#include "games/banker/BankerMessages.h"

#include <map>

namespace devtools {

app::Room BankerRoom(games::banker::Game game);

// The tile order whose deal, one tile to each place of `dealOrder` in turn, gives each place the tiles that
// `hands` lists for it, in that order. The tiles that no hand names follow in index order.
std::vector<int> StackedTiles(const std::vector<int>& dealOrder,
                              const std::map<int, std::vector<int>>& hands);

} // namespace devtools
