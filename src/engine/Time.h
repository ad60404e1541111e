#pragma once

// Game time, which moves once a frame.

#include <cstdint>

namespace engine::Time {

inline constexpr double FixedStep = 0.02;

// Seconds from the engine's start to the current frame.
double Now();
// The length of the current frame in seconds.
float Delta();
std::uint64_t Frame();

} // namespace engine::Time
