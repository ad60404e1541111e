#pragma once

// Moves the signed-in player's progress from the older account store, behind the account service, into the
// game service's player database.

#include "app/util/Generic.h"

namespace backend::RecoveryUtil {

// Ends in exactly one of the three. The account service is asked at a player's first sign-in of each year on
// this device, and whenever the player's record is missing.
void CheckIfNeedRecovery(app::OnCallback onContinue, app::OnCallback onNeedRecovery, app::OnFailed onFailed);
// Spares the player that question for the rest of the year.
void RememberSignIn();

// Follows a check that ended in `onNeedRecovery`.
void RecoverAccount(app::OnCallback onRecovered, app::OnFailed onFailed);

} // namespace backend::RecoveryUtil
