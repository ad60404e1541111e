/*
 * Setting a target enables the component, which then moves a damped step per frame and disables
 * itself on arrival.
 */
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
        // Compared with a squared length, so it stands for a distance of 0.00001.
        constexpr float arrived = 1e-10f;
        if ((Position() - target).lengthSquared() < arrived)
            return SetComponentEnabled(false);
        node.SetPosition(SmoothDamp(Position(), target, velocity, positionDamp, Time::Delta()));
    }

    Vec3 target;
    Vec3 velocity;
};

} // namespace app
