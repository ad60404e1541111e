/*
 * Edits one stored switch, held as 1 for on, and touches neither the setting nor the flag in PIO
 * until the player applies. Show loads the state, OnOpened connects the controls, and
 * ButtonApplyClick writes both places.
 */
#include "shop/notices/PopupNetwork.h"

#include "backend/PIO.h"
#include "platform/device/Settings.h"

namespace shop {

using backend::PIO;

namespace {
constexpr char SecureKey[] = "UseSecureConnection";
}

void PopupNetwork::Show() {
    if (IsShowing())
        return;
    currentSetting = platform::Settings::GetInt(SecureKey) == 1;
    // Set silently, since a handler connected by an earlier showing may still be attached.
    toggleSecure->SetOnSilently(currentSetting);
    ShowState(PIO::useSecureRequest);
    buttonApply->SetInteractable(false);
    Open();
}

// The controls answer once the window has opened.
void PopupNetwork::OnOpened() {
    toggleSecure->onValueChanged.Set(this, [this](bool secure) {
        ShowState(secure);
        // Opened with the switch on, turning it off enables the button, and turning it on again
        // disables it.
        buttonApply->SetInteractable(secure != currentSetting);
    });
    OnClick(buttonCancel, [this] { Hide(); });
    OnClick(buttonApply, [this] { ButtonApplyClick(); });
}

void PopupNetwork::ShowState(bool secure) {
    toggleText->SetText(secure ? "SECURE\nCONNECTION ON" : "SECURE\nCONNECTION OFF");
}

void PopupNetwork::ButtonApplyClick() {
    PIO::useSecureRequest = toggleSecure->IsOn();
    platform::Settings::SetInt(SecureKey, PIO::useSecureRequest ? 1 : 0);
    core::Log() << "Use secure connection" << (PIO::useSecureRequest ? "True" : "False");
    // The dialog is handed to Hide, so that it follows this window instead of covering it.
    Hide(true, [] {
        PopupManager::EPopupDialog().GenericDialog("Alert048", "Confirmation", {}, {"Later"}, {},
                                                   {"Exit", [] { Engine::Current().Quit(); }});
    });
}

} // namespace shop
