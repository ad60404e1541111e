/*
 * Writes a bet amount, formatted as chips, on its button.
 */
#include "games/banker/ButtonBetItem.h"

#include "app/util/Util.h"

namespace games {

void ButtonBetItem::SetValue(double value) {
    SetText(Util::FormatChip(value));
}

} // namespace games
