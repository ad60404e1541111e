#pragma once

// Ties the small buttons of an action panel to the popups that they open.

#include "games/table/Games.h"
#include "rules/Arrangements.h"
#include "table/objects/betting/PanelBet.h"

namespace games {

// The emoji picker is open exactly while the toggle is on.
void BindEmojiPicker(Toggle& toggle);
// The same for a bet panel's toggle, and its card-mode button opens that choice.
void BindPanelPopups(PanelBet& panel);
// A panel's card-mode button opens and closes the list of arrangements instead.
void ShowHideCombo(PanelBet& panel, bool active, std::vector<rules::ComboData> comboDatas);

} // namespace games
