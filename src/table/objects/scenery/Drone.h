#pragma once

// The drone that crosses the table in three arcs and delivers an admin's message on the way. It is active
// for as long as it is busy.

#include "app/audio/SoundSource.h"
#include "table/objects/common/Objects.h"

#include <array>

namespace table {

// The point at `progress`, 0 to 1, of the shorter arc between two points. The radius's sign chooses the side
// on which it bulges; a radius too small to join them gives a half circle.
Vec3 PointOnArc(Vec3 start, Vec3 end, double radius, double progress);

class Drone : public Component, public SceneObject<Drone> {
public:
    static constexpr auto Template = "table/objects/scenery/Drone.qml";
    using Component::Component;

    // On delivery it calls back, or else shows the text as an admin toast.
    void Show(const QString& txt, OnCallback onMessageShow = {});

private:
    void OnCreated() override { SetActive(false); }
    Routine Fly(QString txt, OnCallback onMessageShow);
    Routine FollowArc(Vec3 start, Vec3 end, double radius);

    // It comes from beyond one edge and leaves beyond the other.
    std::array<Vec3, 4> route{Vec(-6, 0.4), Vec(-2, 1.6), Vec(2, 1.6), Vec(6, 0.4)};
    SoundSource engineSound;
};

} // namespace table
