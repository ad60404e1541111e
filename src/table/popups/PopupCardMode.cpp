#include "table/popups/PopupCardMode.h"

namespace table {

PopupCardMode::PopupCardMode(Node& node) : Popup(node) {
    toggleGroup->Init();
    toggleGroup->OnChange.Set(this, [this](Toggle&) {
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
