#pragma once

// The High-Low room's part, for a table in a test.

#include "devtools/scripts/HighLowScript.h"
#include "games/table/TableScript.h"

using HighLowScript = Scripted<devtools::HighLowScript>;
