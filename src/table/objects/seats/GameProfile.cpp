/*
 * Shows the user's balance and portrait, either at once from the user in memory or after a reload.
 */
#include "table/objects/seats/GameProfile.h"

#include "app/model/User.h"
#include "backend/PlayerStore.h"

namespace table {

void GameProfile::Refresh(bool newLoad, bool isPremium) {
    // A reload comes back here with newLoad false, so the user is checked again before it is read.
    // A failed reload is logged and leaves the panel as it was.
    if (!User::Instance)
        core::LogError() << "User instance is null";
    else if (!newLoad)
        UpdateProfile(isPremium);
    else
        backend::PlayerStore::RefreshUserObject(
            Guard([this, isPremium] { Refresh(false, isPremium); }),
            [](const QString& reason, int) { core::LogError() << reason; });
}

void GameProfile::UpdateProfile(bool isPremium) {
    const User& user = *User::Instance;
    SetProperty("premium", isPremium);
    chipValue->SetValue(isPremium ? user.golds : user.chips);
    if (userImage->CurAvatar() != user.avatarIdx)
        userImage->Show(user.connectId, user.avatarIdx);
}

} // namespace table
