/*
 * Ties a group of toggles to the shared PIO::selectedCardMode, which is read to mark a toggle and
 * written when the player picks one.
 */
#include "table/popups/PopupCardMode.h"

#include "table/popups/ToggleCardMode.h"

namespace table {

PopupCardMode::PopupCardMode(Node& node) : Popup(node) {
    for (const EnumCardMode mode : EnumValues<EnumCardMode>())
        toggleGroup->Init(*Ref<ToggleCardMode>(Bind("toggle" + EnumName(mode))));
    toggleGroup->OnChange.Set(this, [this](Toggle&) {
        // Marking the stored mode also switches a toggle, so changes count only while the window
        // takes input.
        if (TakesInput())
            PIO::selectedCardMode = static_cast<EnumCardMode>(toggleGroup->ActiveIndex());
    });
}

void PopupCardMode::Show(OnCallback onHide) {
    if (IsShowing())
        return;
    hideCallback = std::move(onHide);
    MarkSelectedMode();
    Open();
}

void PopupCardMode::MarkSelectedMode() {
    toggleGroup->Toggles().at(ToInt(PIO::selectedCardMode))->SetOn(true);
}

} // namespace table
