#include "table/objects/seats/PlayerPicture.h"

#include "app/ui/Avatars.h"
#include "backend/Pictures.h"

namespace table {

void PlayerPicture::Show(const QString& conId, int avatar, const Sprite& fallback) {
    constexpr int prefixLength = 2;
    Clear();
    picture->SetSprite(fallback);
    if (avatar != 0 || conId.size() <= prefixLength) {
        SetAvatar(avatar);
    } else if (conId.startsWith("gp")) {
        picture->SetSprite(Avatars::PlayGamesImage);
    } else if (conId.startsWith("fb")) {
        const auto apply = Guard([this](const Sprite& sprite) {
            if (!sprite)
                return;
            picture->SetSprite(sprite);
            curAvatar = 0;
        });
        backend::Pictures::GetFBSprite(conId.mid(prefixLength), {}, download.Guard(apply));
    }
}

void PlayerPicture::SetAvatar(int avatarIdx) {
    if (avatarIdx <= 0 || avatarIdx >= Avatars::Count)
        return;
    download.DropAll();
    curAvatar = avatarIdx;
    picture->SetSprite(Avatars::GetAvatarTexture(avatarIdx));
}

void PlayerPicture::Clear() {
    download.DropAll();
    curAvatar = -1;
    picture->SetSprite({});
}

} // namespace table
