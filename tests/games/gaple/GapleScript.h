#pragma once

// The Gaple room's part, for a table in a test.

#include "devtools/scripts/GapleScript.h"
#include "games/table/TableScript.h"

struct GapleScript : Scripted<devtools::GapleScript> {
    void TapTile(int face) { Tap(TurnRow().GetCardByFaceIndex(face)->node); }
};
