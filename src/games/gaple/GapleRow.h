#pragma once

// How Gaple lays out and handles the tiles of a row: the opened hands, the chain, and the own hand's tiles
// that fit the chain's open ends.

#include "games/table/Games.h"
#include "table/objects/pieces/PosCard.h"

namespace games {

// An opened tile, laid out a whole tile apart toward `direction`.
void OpenGapleTile(PosCard& row, Card* card, EnumDirection direction);
// Closes the gap that a played tile left in a seat's hand.
void CloseHandGap(PosCard& row);
// A tile of the chain, on `slot` turned by `zAngle`.
void LayChainTile(PosCard& row, Card* card, Placement slot, float zAngle);
// Lights the tiles that fit the open ends of the chain and dims the rest. False when none fits.
bool LightFittingTiles(PosCard& row, bool first, bool canTouch, int topVal, int botVal,
                       const OnTouchCallback& onTouch);
// Untouchable, on that tile, or with none on all.
void ResetTileTouch(PosCard& row, Card* card, bool enabled);
// Every tile at full alpha, none marked as a blocked end.
void ResetBalakAndAlpha(PosCard& row);
// Any tile of the row; null when it is empty.
Card* RandomTile(const PosCard& row);

} // namespace games
