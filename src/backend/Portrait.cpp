/*
 * Picks a player's picture in order: the chosen avatar, the Play Games image, a Facebook download,
 * and otherwise the default that Clear sets first.
 */
#include "backend/Portrait.h"

#include "app/model/User.h"
#include "app/ui/Avatars.h"
#include "backend/Pictures.h"

namespace backend {

using namespace app;

void Portrait::Show(const QString& connectId, int avatar) {
    Clear();
    const QString facebook = EnumName(EnumLoginType::fb);
    if (avatar != 0) {
        if (const Sprite chosen = Avatars::GetAvatarTexture(avatar))
            SetSprite(chosen);
    } else if (connectId.startsWith(EnumName(EnumLoginType::gp))) {
        SetSprite(Avatars::PlayGamesImage);
    } else if (connectId.startsWith(facebook) && User::Instance) {
        // Sets the picture directly: SetSprite would drop the download scope this callback belongs
        // to. Guard ties it to the component, download.Guard to the picture last asked for.
        const auto show = [this](const Sprite& sprite) { picture->SetSprite(sprite); };
        Pictures::GetFBSprite(connectId.mid(facebook.size()), User::Instance->token,
                              download.Guard(Guard(show)));
    }
}

void Portrait::SetSprite(const Sprite& sprite) {
    download.DropAll();
    picture->SetSprite(sprite);
}

void Portrait::Clear() {
    SetSprite(Avatars::UserDefaultImage);
}

} // namespace backend
