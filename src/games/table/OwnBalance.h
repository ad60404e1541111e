#pragma once

// The player's balance as a table shows it, in the room's currency: chips fly between the own profile and a
// seat, and the balance changes when they have landed.

#include "games/table/Games.h"
#include "table/objects/chips/ChipVipDrawer.h"

namespace games::OwnBalance {

// Lands a running flight first, so that its change is counted. 0 with nobody signed in.
double Current();
// Redraws the own profile; `newLoad` first reloads the player's record.
void Refresh(bool newLoad = false);

// The balance falls to `balanceAfter`.
void FlyToSeat(const ChipVipDrawer::End& seat, double balanceAfter, int chipCount, OnCallback onLanded = {});
// The balance rises to `balanceAfter`. When that is no gain, it is reloaded instead and nothing flies.
void FlyFromSeat(const ChipVipDrawer::End& seat, double balanceAfter, int chipCount);

} // namespace games::OwnBalance
