#pragma once

// A portrait at a table, which also knows which avatar it shows.

#include "backend/Portrait.h"
#include "table/objects/common/Objects.h"

namespace table {

class PlayerPicture : public backend::Portrait {
public:
    using Portrait::Portrait;

    void Show(const QString& conId, int avatar);
    // Any number but that of a built-in avatar, from 1 up, changes nothing.
    void SetAvatar(int avatarIdx);
    void SetColor(const QColor& tint) { image->SetColor(tint); }

    // The built-in avatar shown, 0 for a downloaded picture, and otherwise -1.
    int CurAvatar() const;

private:
    Ref<Image> image = Bind("picture");
    int curAvatar = -1;
};

} // namespace table
