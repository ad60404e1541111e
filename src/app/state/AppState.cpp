/*
 * Clears each static store in turn, the signed-in player first, by emptying it or assigning its
 * defaults.
 */
#include "app/state/AppState.h"

#include "app/config/App.h"
#include "app/localization/SingletonLanguange.h"
#include "app/model/Levels.h"
#include "app/model/User.h"

namespace app {

void ResetAppState() {
    User::Destroy();
    AchievementData::definitions.clear();
    Levels::SetLevelTable({});
    App::Config() = {};
    SingletonLanguange::Reset();
}

} // namespace app
