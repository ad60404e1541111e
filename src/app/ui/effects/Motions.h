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

// Draws the eye with a small throb every few seconds.
class Pulse : public Component {
public:
    using Component::Component;

private:
    void OnStart() override;
};

// Rattles without end.
class Shake : public Component {
public:
    using Component::Component;

private:
    void OnStart() override;
};

// A spark that turns, and twinkles from SetSequence until StopSequence.
class SparkRotate : public Component {
public:
    using Component::Component;

    void SetSequence(double delay);
    // After a random delay.
    void RepeatSequence();
    void StopSequence() { twinkle.Kill(); }

private:
    void OnCreated() override;
    void OnFrame() override { node.Rotate({0, 0, degreesPerSecond * Time::Delta()}); }

    Tween twinkle;
    float degreesPerSecond = 0;
};

} // namespace app
