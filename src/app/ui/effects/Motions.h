#pragma once

// Small components that keep their node moving. Bind one to a node and it runs while the node is active.

#include "app/ui/Ui.h"

namespace app {

// Spins about the node's own z axis.
class Rotate : public Component {
public:
    using Component::Component;

    // Degrees a second.
    float speed = 1500;

private:
    void OnFrame() override { node.Rotate({0, 0, speed * Time::Delta()}); }
};

// Stays upright while its parents turn.
class NoRotate : public Component {
public:
    using Component::Component;

private:
    void OnFrame() override { node.SetRotation({}); }
};

// Ambient motion steps on one grid of game time, that of the city's sparks, so that whatever moves on it is
// drawn in the same frames: `co_await ToNextAmbientStep()`.
Seconds ToNextAmbientStep();

// Draws the eye with a small punch of its scale, a second after it first shows and then every five seconds.
class Pulse : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override {
        if (!throbbing.IsRunning())
            throbbing = Start(Throb());
    }
    void OnDisabled() override;
    Routine Throb();

    RoutineHandle throbbing;
    std::optional<Vec3> restScale;
};

// Rattles without end.
class Shake : public Component {
public:
    using Component::Component;

private:
    void OnStart() override;
};

// A spark that turns, and twinkles from SetSequence until StopSequence. It is ambient motion, so it moves a
// few times a second rather than at every frame, by as much as the frames in between would have moved it:
// each step redraws the screen behind it.
class SparkRotate : public Component {
public:
    using Component::Component;

    // Steps a second.
    static constexpr double StepsPerSecond = 4;

    void SetSequence(double delay);
    // After a random delay.
    void RepeatSequence();
    void StopSequence() { twinkling = false; }

private:
    void OnCreated() override;
    void OnEnabled() override {
        if (!stepping.IsRunning())
            stepping = Start(Steps());
    }
    // On a grid of game time that all sparks share, so that their steps fall in the same frames.
    Routine Steps();
    void Step(double seconds);

    RoutineHandle stepping;
    float degreesPerSecond = 0;
    bool twinkling = false;
    // Of the running sequence: its start, and how large the spark grows.
    double sequenceStart = 0;
    float largest = 1;
};

} // namespace app
