#pragma once

// Game time, which moves once a frame.

#include <cmath>
#include <cstdint>

namespace engine::Time {

inline constexpr double FixedStep = 0.02;

// Seconds from the engine's start to the current frame.
double Now();
// The length of the current frame in seconds.
float Delta();
std::uint64_t Frame();

// The points, `perSecond` a second, of a grid of game time on which slow ambient motion steps (see
// Tween::SetSteps), so that the motions that step alike change in the same frames. A time that falls on a
// point is at it.
inline double StepAtOrBefore(double time, double perSecond) {
    constexpr double rounding = 1e-6;
    return std::floor(time * perSecond + rounding) / perSecond;
}
inline double StepAtOrAfter(double time, double perSecond) {
    constexpr double rounding = 1e-6;
    return std::ceil(time * perSecond - rounding) / perSecond;
}

} // namespace engine::Time
