/*
 * Marks the current layout, and on Apply closes first, then stores or forgets the choice and
 * reports it to the caller. The toggle's index serves as the EnumLayout value throughout.
 */
#include "table/popups/PopupLayout.h"

#include "platform/device/Settings.h"
#include "table/base/SharedSettings.h"

namespace table {

using platform::Settings;

PopupLayout::PopupLayout(Node& node) : Popup(node, {.liveWhileOpening = true}) {
    toggleGroup->Init();
    OnClick(buttonCancel, [this] { Hide(); });
    OnClick(buttonApply, [this] { OnApplyClicked(); });
}

void PopupLayout::Show(EnumLayout currentLayout, std::function<void(EnumLayout)> onApply) {
    if (IsShowing())
        return;
    applyCallback = std::move(onApply);
    toggleGroup->Toggles().at(ToInt(currentLayout))->SetOn(true);
    if (Settings::HasKey(LayoutSetting))
        toggleDefault->SetOn(true);
    Open();
}

void PopupLayout::OnApplyClicked() {
    // A seated player changes nothing: the notice comes up instead, and its OK closes this window.
    if (User::Instance && PIO::userSitNo >= 0)
        return PopupManager::EPopupDialog().OKDialog("Alert020", "Information", {},
                                                     Guard([this] { Hide(); }));

    // Both toggles are read at the click, so nothing that happens to them during closing alters
    // the result.
    Hide([this, layout = toggleGroup->ActiveIndex(), keep = toggleDefault->IsOn()] {
        if (keep)
            Settings::SetInt(LayoutSetting, layout);
        else
            Settings::DeleteKey(LayoutSetting);
        Call(applyCallback, static_cast<EnumLayout>(layout));
    });
}

} // namespace table
