/*
 * Keeps the mute choice in the device settings, where 1 means muted and unmuting deletes the key.
 */
#include "table/popups/social/chat/ChatMute.h"

#include "platform/device/Settings.h"

namespace table::ChatMute {

using platform::Settings;

namespace {

constexpr auto MutedSetting = "chatmuted";
constexpr int LowestLevel = 5;

} // namespace

bool IsMuted() {
    return Settings::GetInt(MutedSetting) == 1;
}

bool Follow(Toggle& toggleMute) {
    const User* user = User::Instance;
    // Unmuting is tested first, so it needs neither a user nor a level.
    if (!toggleMute.IsOn()) {
        Settings::DeleteKey(MutedSetting);
    } else if (user && user->Level() < LowestLevel) {
        Toast("Toast020");
        // Silently, or the switch's handler would call Follow again.
        toggleMute.SetOnSilently(false);
        return false;
    } else if (user) {
        Settings::SetInt(MutedSetting, 1);
    }
    return true;
}

} // namespace table::ChatMute
