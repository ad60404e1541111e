#pragma once

// The made-up players that the harnesses seat at their tables.

#include "table/objects/seats/Player.h"

namespace devtools {

// Player N on seat N, with the VIP mark; a seat that wins a draw of lots is level 9.
table::Occupant MadeUpPlayer(int seat, int seatCount, double inHand);

} // namespace devtools
