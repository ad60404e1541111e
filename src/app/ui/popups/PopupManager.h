#pragma once

// Hands out each scene's popups, creating one, hidden, when it is first asked for:
//
//     PopupManager::EPopupDialog().OKDialog("Alert016", "Information");
//     PopupManager::Get<PopupShop>().Show();

#include "app/ui/popups/PopupDialog.h"
#include "app/ui/popups/PopupToast.h"

namespace app::PopupManager {

// The active scene's canvas for popups.
Canvas& Layer();

// T is a component with a `Template` that derives from Single<T>.
template <class T>
T& Get() {
    return T::Instance ? *T::Instance : Instantiate<T>(Layer());
}

// Whether that popup is showing; does not create it.
template <class T>
bool IsShowing() {
    return T::Instance && T::Instance->IsActive();
}

// These two are drawn over every other popup, and over the loading overlay.
PopupDialog& EPopupDialog();
PopupToast& EPopupToast();

// The frontmost showing popup, or null.
Popup* Frontmost();

} // namespace app::PopupManager
