/*
 * Hides itself on creation, covers a spot when enabled and hides again after the first tap, with
 * its pulse playing only while it is active.
 */
#include "app/ui/widgets/SpriteTouch.h"

namespace app {

void SpriteTouch::OnCreated() {
    sprite->SetTouchable(true);
    SetActive(false);
}

void SpriteTouch::OnEnabled() {
    constexpr double pulseScale = 1.2;
    constexpr double pulseSeconds = 0.5;
    // A live tween is reused, since a new one would take the current, perhaps half-grown, scale as
    // its base.
    if (!pulse.IsActive())
        pulse = Animate().Scale(node.Scale().x() * pulseScale, pulseSeconds).SetLoops(Forever, Loop::Yoyo);
    pulse.Play();
}

void SpriteTouch::EnableTouch(const Node& target, OnCallback onTouch) {
    node.SetPosition(target.Position());
    node.SetRotation(target.Rotation());
    node.SetAsLastSibling();
    SetActive(true);
    sprite->onPress.Set(this, [this, onTouch] {
        // The callback may destroy this component, and `self` then tests false.
        const Ref<SpriteTouch> self = this;
        Call(onTouch);
        if (self)
            DisableTouch();
    });
}

void SpriteTouch::DisableTouch() {
    sprite->onPress.Clear();
    SetActive(false);
}

} // namespace app
