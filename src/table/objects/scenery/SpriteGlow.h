#pragma once

// Makes a picture fade slowly in and out without end.

#include "table/objects/common/Objects.h"

namespace table {

class SpriteGlow : public Component {
public:
    using Component::Component;

    void Glow(bool visible) {
        KillOwnTweens();
        node.SetAlpha(0);
        SetActive(visible);
        if (visible)
            Animate().Fade(1, 5).SetLoops(Forever, Loop::Yoyo);
    }
};

} // namespace table
