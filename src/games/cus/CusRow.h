#pragma once

// How Cus lays out the cards of a row: a seat's cards, the player's fan, the table piles and the opened
// hands. Each takes the card out of its previous row, ignores an absent one, and puts its tweens into the
// sequence, or plays at once when it is empty.

#include "games/table/Games.h"
#include "rules/CardSort.h"
#include "table/objects/pieces/PosCardRm.h"

namespace games::cus {

// A seat's card, closed on its pile or face up on its slot of a hand of thirteen.
void DealCusCard(PosCardRm& row, Sequence seq, Cardrm* card, double duration, double delay, bool open);
// Back onto a seat's closed pile, its combination cleared.
void ReturnCusCard(PosCardRm& row, Sequence seq, Cardrm* card, double duration, double delay);
// Into the player's fan, on `target`.
void FanCusCard(PosCardRm& row, Sequence seq, Cardrm* card, int order, const Placement& target,
                double duration, double delay);
// A play on a table pile, greyed when `disabled`.
void PlayCusCard(PosCardRm& row, Sequence seq, Cardrm* card, int order, const Placement& target,
                 bool disabled, double duration);
// A card of an opened hand, with the sound of its landing.
void OpenCusCard(PosCardRm& row, Sequence seq, Cardrm* card, int order, const Placement& target,
                 double duration);
// Closes up a row of cards dealt face up.
void LayOpenCus(PosCardRm& row, Sequence seq, double duration);
// Sorts the fan and lays it on the row's fan places. ByCombo needs the cards marked with their combinations.
void SortCusFan(PosCardRm& row, rules::EnumCardSort targetSort, OnCallback onSorted,
                const rules::Cards& sortedCombos = {});

} // namespace games::cus
