#pragma once

// What a Tween or Sequence handle refers to. Engine-internal.

#include "engine/Tween.h"

#include <optional>

namespace engine {

class TweenState {
public:
    using Apply = std::function<void(float progress)>;

    // What a punch or shake disturbs and must put back. Overlapping ones share the first one's rest value.
    struct Rest {
        int channel;
        Vec3 value;
    };

    TweenState(const core::Trackable& owner, Node* target, double duration);
    virtual ~TweenState() = default;

    bool IsLive() const;
    // With delay and loops; infinite for an endless tween.
    double Length() const;
    void Seek(double time);
    virtual void Kill();
    // Appends the times at which a callback may be due, for a tween placed at `offset`.
    virtual void CollectEvents(double offset, std::vector<double>& times) const;
    virtual void Rewind();

    const core::Trackable* const owner;
    const Ref<Node> target;
    std::function<Apply(Node&)> begin;
    std::function<void()> onStart, onUpdate, onComplete;
    std::optional<Rest> rest;
    QEasingCurve ease{QEasingCurve::OutQuad};
    double duration;
    double delay = 0;
    double position = 0;
    int loops = 1;
    // Zero shows the tween at every frame.
    double stepsPerSecond = 0;
    bool yoyo = false;
    bool paused = false;
    bool nested = false;
    bool finished = false;

protected:
    // Shows the state at `time` into the current loop.
    virtual void Show(double time);
    virtual void OnNextLoop() {}

private:
    // Takes a copy, since a callback may replace itself. False when the tween has ended meanwhile.
    bool Fire(std::function<void()> callback);
    // For a stepped tween, the time into the loop at the last point of its grid.
    double Stepped(double time) const;

    core::LifeToken ownerToken;
    Apply apply;
    int loopsDone = 0;
    bool hasTarget;
    bool started = false;
    bool killed = false;
};

class SequenceState : public TweenState {
public:
    explicit SequenceState(const core::Trackable& owner) : TweenState(owner, nullptr, 0) {}

    void Place(double time, std::shared_ptr<TweenState> tween);
    void Kill() override;
    void CollectEvents(double offset, std::vector<double>& times) const override;
    void Rewind() override;

    double lastPlaced = 0;

private:
    struct Item {
        double time;
        std::shared_ptr<TweenState> tween;
    };

    void Show(double time) override;
    void OnNextLoop() override;

    std::vector<Item> items;
    double shown = -1;
};

} // namespace engine
