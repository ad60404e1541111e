#pragma once

// A player's portrait: a built-in avatar, or the picture of their account. Attach it to an item that has a
// Picture with the id `picture`.

#include "table/objects/common/Objects.h"

namespace table {

class PlayerPicture : public Component {
public:
    using Component::Component;

    // `fallback` shows until the account's picture has come, and stays when there is none.
    void Show(const QString& conId, int avatar, const Sprite& fallback);
    // Any number but that of a built-in avatar, from 1 up, changes nothing.
    void SetAvatar(int avatarIdx);
    // A download that is under way is forgotten.
    void Clear();
    void SetColor(const QColor& tint) { picture->SetColor(tint); }

    const Sprite& Texture() const { return picture->GetSprite(); }
    // The built-in avatar shown, 0 for a downloaded picture, and otherwise -1.
    int CurAvatar() const { return curAvatar; }

private:
    Ref<Image> picture = Bind("picture");
    int curAvatar = -1;
    core::CallbackScope download;
};

} // namespace table
