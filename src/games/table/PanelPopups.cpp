/*
 * Keeps popups and the panel's controls in step; of the two functions that set the card-mode
 * button's click, the one called last decides what it opens.
 */
#include "games/table/PanelPopups.h"

#include "table/popups/PopupCardMode.h"
#include "table/popups/PopupCombo.h"
#include "table/popups/PopupEmoji.h"

namespace games {

void BindEmojiPicker(Toggle& toggle) {
    toggle.onValueChanged.Set(&toggle, [&toggle](bool on) {
        PopupEmoji& picker = PopupManager::Get<PopupEmoji>();
        // The callback turns the toggle back off, so that it does not stay lit once the picker is
        // gone.
        if (on)
            picker.Show(toggle.Guard([&toggle] { toggle.SetOn(false); }));
        else
            picker.Hide();
    });
}

void BindPanelPopups(PanelBet& panel) {
    BindEmojiPicker(*panel.toggleEmoji);
    panel.buttonCardMode->onClick.Set(&panel, [&panel] {
        PopupManager::Get<PopupCardMode>().Show(panel.Guard([&panel] { panel.RefreshCardMode(); }));
    });
}

void ShowHideCombo(PanelBet& panel, bool active, std::vector<rules::ComboData> comboDatas) {
    // An inactive panel's button still works the list, but with no arrangements. The handler keeps
    // its own copy, so new cards need another call.
    if (!active)
        comboDatas.clear();
    panel.buttonCardMode->onClick.Set(&panel, [comboDatas] {
        if (PopupCombo& list = PopupManager::Get<PopupCombo>(); list.IsActive())
            list.Hide();
        else
            list.Show(comboDatas);
    });
}

} // namespace games
