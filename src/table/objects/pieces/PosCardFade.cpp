// The dimming of a row of tiles, with its values.

#include "table/objects/pieces/PosCard.h"
#include "table/objects/pieces/PosValue.h"

namespace table {

namespace {

constexpr float DimValueAlpha = 0.4f;

} // namespace

void EnableTiles(PosCard& row, bool enabled) {
    for (Card* card : row.CardList)
        card->SetEnabled(enabled);
}

void FadeRow(PosCard& row, bool opaque, double duration) {
    // Tiles and values dim to different levels, Card::DimAlpha and DimValueAlpha. A row whose
    // template has no value labels has no posValue and dims its tiles alone.
    FadeTiles(row, opaque, duration, Card::DimAlpha);
    if (row.posValue)
        row.posValue->FadeInOut(opaque, duration, DimValueAlpha);
}

void FadeTiles(PosCard& row, bool opaque, double duration, float maxFade) {
    for (Card* card : row.CardList)
        card->FadeInOut(opaque, duration, maxFade);
}

void SetRowAlpha(PosCard& row, bool opaque) {
    if (row.posValue)
        row.posValue->SetAlpha(opaque, DimValueAlpha);
    // The same limit as in FadeRow, so a row set at once and a faded one get the same tile alpha.
    FadeTiles(row, opaque, 0, Card::DimAlpha);
}

} // namespace table
