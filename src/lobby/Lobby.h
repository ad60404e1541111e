#pragma once

// What every screen of the menu builds on.

#include "app/model/User.h"
#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "backend/PIO.h"
#include "platform/device/Settings.h"

namespace lobby {

using namespace app;
using backend::PIO;
using platform::Settings;

inline constexpr int TopLevel = ToInt(EnumLevel::God);

// The lowest level while nobody is signed in.
inline int PlayerLevel() {
    return User::Instance ? std::min(User::Instance->Level(), TopLevel) : 0;
}

} // namespace lobby
