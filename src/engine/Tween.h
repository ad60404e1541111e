#pragma once

// Animations of nodes and values over time:
//
//     Animate(window).Scale(1, 0.2).SetEase(Ease::OutBack).OnComplete([this] { BindButtons(); });
//     NewSequence().Append(Animate(chip).Jump(pot, 0.5, 1, 0.5)).Join(Animate(chip).Fade(0, 0.5));
//
// A tween plays from the next frame on, unless it is put into a sequence first. It reads its start value when
// it starts, after its start callback. It runs on inactive nodes too.

#include "engine/Node.h"

#include <QColor>
#include <QEasingCurve>

#include <functional>

namespace engine {

class TweenState;
class SequenceState;

using Ease = QEasingCurve::Type;

enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

// Steps a second for slow ambient motion (see SetSteps): at this rate a fade over seconds changes by a few
// hundredths a step, and a badge that travels twenty pixels a second moves one.
inline constexpr double AmbientSteps = 20;

enum class Turn {
    Shortest, // to the angles, the short way on each axis
    Full,     // to the angles, keeping whole turns
    AddLocal, // by the angles, about the node's own axes
    AddWorld, // by the angles, about the world's axes
};

// A node, or a component standing for its node.
struct NodeRef {
    NodeRef(Node* node) : node(node) {}
    NodeRef(Node& node) : node(&node) {}
    NodeRef(const Component* component);
    NodeRef(const Component& component) : NodeRef(&component) {}
    template <class T>
    NodeRef(const Ref<T>& ref) : NodeRef(ref.Get()) {}

    Node* operator->() const { return node; }

    Node* node;
};

// Refers to a tween or sequence. An empty handle, or one whose tween has ended, does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(double seconds) const;
    // There and back is two loops. A sequence always restarts.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    // For slow ambient motion: the tween shows its value only at the points of a grid of game time, this many
    // a second, and at its end. Drawn so it looks the same, and tweens stepped alike change in the same
    // frames, so that the frames between draw nothing.
    Tween SetSteps(double perSecond) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    void Pause() const;
    void Play() const;
    // Ends it where it is, with no further callback.
    void Kill() const;
    // Runs it to its end at once, with every callback still due.
    void Complete() const;

protected:
    std::shared_ptr<TweenState> Live() const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

// Tweens and callbacks on one time line. Give a tween its delay and loops before placing it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const core::Trackable& owner);

    // After everything placed so far.
    Sequence Append(const Tween& tween) const;
    // At the time of the last item placed.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(double time, const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(double time, std::function<void()> callback) const;

private:
    std::shared_ptr<SequenceState> Line() const;
};

// Makes the tweens of one target; see Component::Animate. With an absent target they do nothing.
class Animator {
public:
    Animator(const core::Trackable& owner, Node* target) : owner(owner), target(target) {}

    Tween Move(Vec3 position, double duration) const;
    Tween MoveX(double x, double duration) const;
    Tween MoveY(double y, double duration) const;
    Tween LocalMove(Vec3 position, double duration) const;
    Tween Jump(Vec3 position, double height, int jumps, double duration) const;
    Tween Rotate(Vec3 degrees, double duration, Turn turn = Turn::Shortest) const;
    Tween Scale(Vec3 scale, double duration) const;
    Tween Scale(double scale, double duration) const { return Scale(Uniform(scale), duration); }
    // The alpha of the node and everything under it.
    Tween Fade(double alpha, double duration) const;
    // The colour of a sprite or label, or the tint of a picture.
    Tween Color(QColor color, double duration) const;
    // A numeric QML property.
    Tween Property(const char* name, double value, double duration) const;
    Tween Value(double from, double to, double duration, std::function<void(double)> apply) const;
    // Only waits: a delayed call that, unlike a routine, outlasts deactivation.
    Tween Wait(double duration) const;

    // These fade out and leave the node as they found it. `vibrato` is swings a second.
    Tween PunchScale(Vec3 punch, double duration, int vibrato = 10, double elasticity = 1) const;
    Tween ShakePosition(double duration, double strength, int vibrato = 10) const;
    Tween ShakeRotation(double duration, double degrees, int vibrato = 10) const;

private:
    using Apply = std::function<void(float progress)>;
    // `begin` reads the start value and returns what moves on from it.
    Tween Make(double duration, std::function<Apply(Node&)> begin) const;
    Tween Vector(Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                 double duration) const;
    Tween MoveAxis(int axis, double to, double duration) const;
    Tween Wobble(int channel, std::vector<Vec3> swings, double duration) const;

    const core::Trackable& owner;
    Node* target;
};

} // namespace engine
