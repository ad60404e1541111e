#pragma once

// A pulsing tap target laid over a spot of the table. Its node is a Sprite.

#include "app/ui/Ui.h"

namespace app {

class SpriteTouch : public Component {
public:
    using Component::Component;

    // Shows it on `target`; the first tap calls back and hides it.
    void EnableTouch(const Node& target, OnCallback onTouch);
    void DisableTouch();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { pulse.Pause(); }

    Ref<SpriteNode> sprite = BindSelf();
    Tween pulse;
};

} // namespace app
