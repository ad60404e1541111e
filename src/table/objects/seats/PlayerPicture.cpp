/*
 * Shows either a downloaded portrait or a built-in avatar, and remembers the avatar's number so
 * that it can be asked for later.
 */
#include "table/objects/seats/PlayerPicture.h"

#include "app/ui/Avatars.h"

namespace table {

void PlayerPicture::Show(const QString& conId, int avatar) {
    constexpr int prefixLength = 2;
    // Forgets the last avatar, since SetAvatar leaves the number alone when it rejects its
    // argument.
    curAvatar = -1;
    Clear();
    if (avatar == 0 && conId.size() > prefixLength)
        Portrait::Show(conId, avatar);
    else
        SetAvatar(avatar);
}

void PlayerPicture::SetAvatar(int avatarIdx) {
    if (avatarIdx <= 0 || avatarIdx >= Avatars::Count)
        return;
    curAvatar = avatarIdx;
    SetSprite(Avatars::GetAvatarTexture(avatarIdx));
}

int PlayerPicture::CurAvatar() const {
    return GetSprite().Name().isEmpty() ? 0 : curAvatar;
}

} // namespace table
