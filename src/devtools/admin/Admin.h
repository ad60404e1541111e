#pragma once

// What every developer tool builds on.

#include "app/model/User.h"
#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "backend/PIO.h"

namespace devtools {

using namespace app;
using backend::PIO;

} // namespace devtools
