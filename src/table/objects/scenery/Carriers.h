#pragma once

// Two small signs that travel between the seats: the room admin's badge and a friend request's envelope.

#include "table/objects/common/Objects.h"

namespace table {

class AdminSign : public Component, public SceneObject<AdminSign> {
public:
    static constexpr auto Template = "table/objects/scenery/AdminSign.qml";
    using Component::Component;

    // Does nothing, and does not call back, for the target that it marks already.
    void SetTarget(Node& target, bool animate, OnCallback onCallback = {});
    // Follows a target that has moved.
    void MoveToTarget(bool animate, OnCallback onCallback = {});
    void Hide() { SetActive(false); }

private:
    void OnCreated() override { Hide(); }

    Ref<Node> currentTarget;
};

class EnvelopeSign : public Component, public SceneObject<EnvelopeSign> {
public:
    static constexpr auto Template = "table/objects/scenery/EnvelopeSign.qml";
    using Component::Component;

    // A flight that is still on its way is delivered at once.
    void MoveToTarget(Vec3 posStart, Vec3 posEnd, OnCallback onCallback = {});

private:
    void OnCreated() override { SetActive(false); }

    Tween flight;
};

} // namespace table
