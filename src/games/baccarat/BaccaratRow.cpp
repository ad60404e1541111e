/*
 * Places a tile in its row, then recentres the row by half a tile for a two-tile hand; dealing and
 * opening shift opposite ways, and a null card changes nothing.
 */
#include "games/baccarat/BaccaratRow.h"

namespace games {

namespace {

constexpr int HandTiles = 2;

} // namespace

void DealBaccaratTile(PosCard& row, Card* card, int faceIdx, bool reverse) {
    if (!card)
        return;
    row.EnterDealt(*card, faceIdx, Piece::SlowDamp, EnumOrderLayer::CardTable);
    row.Recentre(reverse ? -row.cardHalf : row.cardHalf, HandTiles);
}

void OpenBaccaratTile(PosCard& row, Card* card, bool reverse, EnumOrderLayer orderLayer) {
    if (!card)
        return;
    row.EnterOpened(*card, orderLayer);
    row.Recentre(reverse ? row.cardHalf : -row.cardHalf, HandTiles);
}

} // namespace games
