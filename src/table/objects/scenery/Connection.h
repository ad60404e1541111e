#pragma once

// Two signs of a poor connection: the length of a slow round trip, and a warning after a long silence.

#include "table/objects/common/Objects.h"

namespace table {

class PingData : public Component, public SceneObject<PingData> {
public:
    static constexpr auto Template = "table/objects/scenery/PingData.qml";
    using Component::Component;

    // In milliseconds. A quick round trip hides the label.
    void Set(double ping);

private:
    void OnCreated() override { SetActive(false); }

    Ref<Label> pingText = Bind("pingText");
};

class LowConnection : public Component, public SceneObject<LowConnection> {
public:
    static constexpr auto Template = "table/objects/scenery/LowConnection.qml";
    using Component::Component;

    // Hides the warning, and arms or disarms the watchdog.
    void SetEnabled(bool enabled);
    // A message has come: the warning goes and the silence is timed anew.
    void Ping() { SetEnabled(timerEnabled); }

private:
    void OnCreated() override { SetActive(false); }

    bool timerEnabled = false;
};

} // namespace table
