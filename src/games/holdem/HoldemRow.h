#pragma once

// How Hold'em lays out the cards of a row: a seat's two cards and the board's five. Each takes the card out
// of its previous row and ignores an absent one.

#include "games/table/Games.h"
#include "table/objects/pieces/PosCardRm.h"

namespace games {

// A seat's card, the first a little off the anchor.
void DealHoldemCard(PosCardRm& row, Cardrm* card, EnumOrderLayer sortingLayer);
// The two cards turned up and fanned at `endScale`, with the hand's rank.
void OpenHoldemHand(PosCardRm& row, const rules::TexasHand& thand, Vec3 endScale, bool showbg);
// Back face down side by side, the rank hidden.
void CloseHoldemHand(PosCardRm& row);
// Crossed on the anchor.
void FoldHoldemHand(PosCardRm& row);
// A board card, face up; up to six are kept centred a little more than a card apart.
void LayBoardCard(PosCardRm& row, Cardrm* card);

} // namespace games
