/*
 * Tween and Sequence are light handles that hold a weak pointer to a TweenState. Each setter locks
 * it, makes its change only if the tween is still live, and returns the handle so that calls
 * chain. A Sequence registers its own state with the runner and places other tweens on it, after
 * which the sequence moves them instead of the runner.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/TweenRunner.h"

namespace engine {

namespace {

// The handle keeps only a weak pointer, so it is the runner's shared pointer that keeps a new
// sequence alive.
std::shared_ptr<TweenState> NewLine(const core::Trackable& owner) {
    auto line = std::make_shared<SequenceState>(owner);
    Engine::Current().Tweens().Add(line);
    return line;
}

} // namespace

// Null for an empty handle, and also for a state that still exists but was killed or has lost its
// owner or target.
std::shared_ptr<TweenState> Tween::Live() const {
    auto tween = state.lock();
    return tween && tween->IsLive() ? tween : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = Live())
        change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(double seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return With([&](TweenState& tween) {
        // A count of 0 becomes 1, and a negative count means endless.
        tween.loops = count < 0 ? Forever : std::max(count, 1);
        tween.yoyo = kind == Loop::Yoyo;
    });
}

Tween Tween::SetSteps(double perSecond) const {
    return With([&](TweenState& tween) { tween.stepsPerSecond = std::max(perSecond, 0.0); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = Live();
    // A finished tween inside a sequence stays live so that it can be replayed, so being live is
    // not enough here.
    return tween && !tween->finished;
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    // An endless tween has infinite length, and Seek would never stop looping towards it, so it is
    // killed without its completion callback.
    With([](TweenState& tween) { tween.loops == Forever ? tween.Kill() : tween.Seek(tween.Length()); });
}

Sequence::Sequence(const core::Trackable& owner) : Tween(NewLine(owner)) {}

std::shared_ptr<SequenceState> Sequence::Line() const {
    // The cast is unchecked. It holds because a Sequence is built either empty or on a
    // SequenceState.
    return std::static_pointer_cast<SequenceState>(Live());
}

Sequence Sequence::Append(const Tween& tween) const {
    const auto line = Line();
    return Insert(line ? line->duration : 0, tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    // This is the start of the last item, not its end. After appending 0.2 s and then 0.3 s, the
    // next Join starts at 0.2. Intervals and callbacks count as items too.
    const auto line = Line();
    return Insert(line ? line->lastPlaced : 0, tween);
}

Sequence Sequence::Insert(double time, const Tween& tween) const {
    const auto line = Line();
    if (const auto item = tween.Live(); line && item)
        line->Place(time, item);
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    if (const auto line = Line())
        line->Place(line->duration, std::make_shared<TweenState>(*line->owner, nullptr, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto line = Line();
    return InsertCallback(line ? line->duration : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(double time, std::function<void()> callback) const {
    if (const auto line = Line()) {
        // A tween without length finishes as soon as the line reaches it, which fires its
        // completion callback, once in each loop of the line.
        auto call = std::make_shared<TweenState>(*line->owner, nullptr, 0);
        call->onComplete = std::move(callback);
        line->Place(time, std::move(call));
    }
    return *this;
}

} // namespace engine
