#pragma once

// The QiuQiu room's part, for a table in a test.

#include "devtools/scripts/QiuQiuScript.h"
#include "games/table/TableScript.h"
#include "platform/device/Settings.h"

using QiuQiuScript = Scripted<devtools::QiuQiuScript>;
