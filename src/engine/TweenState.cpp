/*
 * Keeps the clock of a tween and turns a jump in time into the right values and callbacks. Seek
 * takes a time that includes the delay, starts the tween if needed, finishes each loop passed on
 * the way and shows the rest through Show. A sequence overrides Show to seek its items in turn, so
 * nesting works to any depth. Callbacks may kill the tween or its owner, so liveness is checked
 * again after each one.
 */
#include "engine/TweenState.h"

#include "engine/Time.h"

#include <cmath>

namespace engine {

namespace {
// Absorbs floating-point error, so that a tween due to start or end exactly at a given time does
// not miss it by a hair.
constexpr double Rounding = 1e-6;
}

// hasTarget records whether a target was given, so that a null target later means a destroyed node
// and not a tween without one.
TweenState::TweenState(const core::Trackable& owner, Node* target, double duration)
    : owner(&owner), target(target), duration(std::max(duration, 0.0)), ownerToken(owner.Token()),
      hasTarget(target) {}

bool TweenState::IsLive() const {
    return !killed && ownerToken.Alive() && (!hasTarget || target);
}

double TweenState::Length() const {
    // The delay counts once, not per loop: delay 0.5, duration 1 and 3 loops give 3.5.
    return loops == Forever ? INFINITY : delay + duration * loops;
}

bool TweenState::Fire(std::function<void()> callback) {
    if (callback && IsLive())
        callback();
    return IsLive() && !finished;
}

void TweenState::Seek(double time) {
    position = time;
    time -= delay;
    if (finished || time < -Rounding || !IsLive())
        return;

    // Rewind leaves `started` set, so a replay within a sequence neither fires onStart again nor
    // reads a new start value.
    if (!std::exchange(started, true)) {
        if (!Fire(onStart))
            return;
        if (begin)
            apply = begin(*target);
    }

    // One call may pass several loops. With duration 1 and 3 loops, seeking from 0 to 2.5 shows
    // the end of loops one and two, then 0.5 into the third.
    while (time + Rounding >= duration * (loopsDone + 1)) {
        Show(duration);
        if (!Fire(onUpdate))
            return;
        // Without the test for zero duration, an endless tween of no length would never leave this
        // loop.
        if (++loopsDone == loops || duration == 0) {
            finished = true;
            Fire(onComplete);
            if (!nested)
                Kill();
            return;
        }
        OnNextLoop();
    }
    Show(Stepped(std::max(0.0, time - duration * loopsDone)));
    Fire(onUpdate);
}

// The grid is one of game time, not of the tween's own, so that tweens that started in different frames step
// together.
double TweenState::Stepped(double time) const {
    if (stepsPerSecond <= 0)
        return time;
    const double now = Time::Now();
    // Goes back by the time since the last grid point: if that was 0.02 s ago, 0.50 becomes 0.48.
    return std::max(0.0, time - std::max(0.0, now - Time::StepAtOrBefore(now, stepsPerSecond)));
}

void TweenState::Show(double time) {
    const double progress = duration > 0 ? time / duration : 1;
    const bool returning = yoyo && loopsDone % 2 == 1;
    if (apply)
        apply(static_cast<float>(ease.valueForProgress(returning ? 1 - progress : progress)));
}

void TweenState::Kill() {
    // A punch or shake cut short is shown at its end, to put the node back. This must come before
    // `killed` is set, as IsLive is false from then on.
    if (rest && apply && !finished && IsLive())
        apply(1);
    killed = true;
}

void TweenState::CollectEvents(double offset, std::vector<double>& times) const {
    times.push_back(offset + delay);
    times.push_back(offset + Length());
}

void TweenState::Rewind() {
    finished = false;
    loopsDone = 0;
}

void SequenceState::Place(double time, std::shared_ptr<TweenState> tween) {
    if (tween->loops == Forever)
        throw std::logic_error("an endless tween cannot be part of a sequence");
    tween->nested = true;
    lastPlaced = time;
    // The length is read only here, so a delay or loop count changed later does not stretch the
    // line. A tween of length 0.5 placed at 0.2 makes it at least 0.7 long.
    duration = std::max(duration, time + tween->Length());
    items.push_back({time, std::move(tween)});
}

void SequenceState::Show(double time) {
    // Stopping at every start and end on the way keeps the callbacks of a long frame in order.
    std::vector<double> stops;
    for (const Item& item : items)
        if (!item.tween->finished)
            item.tween->CollectEvents(item.time, stops);
    // Keeps the stops strictly between the last shown time and the new one. Going from 0.1 to 0.5
    // past an item that runs from 0.2 to 0.4 stops at 0.2, 0.4 and 0.5.
    std::erase_if(stops, [&](double stop) { return stop <= shown || stop >= time; });
    std::ranges::sort(stops);
    stops.push_back(time);
    shown = time;

    // Goes by index because a callback may place further items, and checks IsLive because one may
    // kill the line.
    for (const double stop : stops)
        for (std::size_t index = 0; index < items.size() && IsLive(); ++index)
            items[index].tween->Seek(stop - items[index].time);
}

void SequenceState::Kill() {
    TweenState::Kill();
    for (const Item& item : items)
        item.tween->Kill();
}

void SequenceState::CollectEvents(double offset, std::vector<double>& times) const {
    TweenState::CollectEvents(offset, times);
    for (const Item& item : items)
        item.tween->CollectEvents(offset + delay + item.time, times);
}

void SequenceState::OnNextLoop() {
    // A value below zero lets events at time 0 count as stops again in the new loop.
    shown = -1;
    for (const Item& item : items)
        item.tween->Rewind();
}

void SequenceState::Rewind() {
    TweenState::Rewind();
    OnNextLoop();
}

} // namespace engine
