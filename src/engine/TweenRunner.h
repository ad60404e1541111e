#pragma once

// Holds every live tween and moves them on once a frame. Engine-internal.

#include "engine/TweenState.h"

namespace engine {

class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween);
    bool Busy() const { return !tweens.empty(); }
    void Step(double deltaTime);
    void KillTargeting(const Node& target);
    void KillOwnedBy(const core::Trackable& owner);
    // The rest value of a punch or shake that is disturbing this channel of the node right now.
    std::optional<Vec3> RestValue(const Node& target, int channel) const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace engine
