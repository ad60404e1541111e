#pragma once

// What every screen of this folder builds on.

#include "app/ui/popups/PopupManager.h"

namespace shop {

using namespace app;

// Most of the shop's small windows close without a sound.
inline constexpr PopupStyle QuietClose{.closeSound = std::nullopt};

inline void Inform(const QString& message) {
    PopupManager::EPopupDialog().OKDialog({}, "Information", message);
}

} // namespace shop
