/*
 * Steps the registered tweens once a frame and drops those that are no longer live. Tweens nested
 * in a sequence stay in the list, so that they can be found by target or owner, but only their
 * sequence seeks them.
 */
#include "engine/TweenRunner.h"

#include "engine/Engine.h"

namespace engine {

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    tweens.push_back(std::move(tween));
    Engine::Current().WakeUp();
}

void TweenRunner::Step(double deltaTime) {
    // Tweens that callbacks add wait for the next frame.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        TweenState& tween = *tweens[index];
        // Killing a tween that is already dead matters for a sequence whose owner has gone, since
        // it passes the kill on to its items.
        if (!tween.IsLive())
            tween.Kill();
        else if (!tween.nested && !tween.paused)
            tween.Seek(tween.position + deltaTime);
    }
    // Erasing waits until the loop is over, because the loop goes by index.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

void TweenRunner::KillTargeting(const Node& target) {
    for (const auto& tween : tweens)
        if (tween->target == &target)
            tween->Kill();
}

void TweenRunner::KillOwnedBy(const core::Trackable& owner) {
    for (const auto& tween : tweens)
        if (tween->owner == &owner)
            tween->Kill();
}

std::optional<Vec3> TweenRunner::RestValue(const Node& target, int channel) const {
    for (const auto& tween : tweens)
        if (tween->rest && tween->rest->channel == channel && tween->target == &target && !tween->finished &&
            tween->IsLive())
            return tween->rest->value;
    return std::nullopt;
}

} // namespace engine
