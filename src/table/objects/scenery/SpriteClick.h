#pragma once

// Makes a sprite accept one tap each time it is armed.

#include "table/objects/common/Objects.h"

namespace table {

class SpriteClick : public Component {
public:
    using Component::Component;

    void EnableTouch(OnCallback onCallback) {
        hitArea->SetTouchable(true);
        hitArea->onPress.Set(this, [this, onCallback] {
            DisableTouch();
            Call(onCallback);
        });
    }

    void DisableTouch() {
        hitArea->SetTouchable(false);
        hitArea->onPress.Clear();
    }

private:
    Ref<SpriteNode> hitArea = BindSelf();
};

} // namespace table
