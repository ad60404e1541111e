#pragma once

// Glides its node to a world point, and rests there.

#include "app/ui/Ui.h"

namespace app {

class MoveToTarget : public Component {
public:
    using Component::Component;

    void SetTargetTransform(Vec3 position) {
        target = position;
        SetComponentEnabled(true);
    }

    float positionDamp = 0.05f;

private:
    void OnCreated() override { SetComponentEnabled(false); }

    void OnFrame() override {
        constexpr float arrived = 1e-7f;
        const Vec3 next = SmoothDamp(Position(), target, velocity, positionDamp, Time::Delta());
        const bool there = (next - target).lengthSquared() < arrived;
        node.SetPosition(there ? target : next);
        SetComponentEnabled(!there);
    }

    Vec3 target;
    Vec3 velocity;
};

} // namespace app
