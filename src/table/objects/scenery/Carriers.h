#pragma once

// The small sign that travels between the seats with a friend request: an envelope.

#include "table/objects/common/Objects.h"

namespace table {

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
