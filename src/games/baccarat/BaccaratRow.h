#pragma once

// How Baccarat lays out a hand of up to two tiles, kept centred; `reverse` lays it from the other side.

#include "games/table/Games.h"
#include "table/objects/pieces/PosCard.h"

namespace games {

// Dealt face down, gliding slowly. A negative face leaves the tile's own.
void DealBaccaratTile(PosCard& row, Card* card, int faceIdx, bool reverse);
// Opened, in a row that is itself turned over.
void OpenBaccaratTile(PosCard& row, Card* card, bool reverse, EnumOrderLayer orderLayer);

} // namespace games
