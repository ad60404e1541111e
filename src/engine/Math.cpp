/*
 * Smooths values towards a target and turns rotations into angles. Both SmoothDamp overloads run
 * the one Damp template, which Dot serves for numbers and vectors alike.
 */
#include "engine/Math.h"

#include <algorithm>

namespace engine {

namespace {

float Dot(float a, float b) {
    return a * b;
}

float Dot(Vec3 a, Vec3 b) {
    return Vec3::dotProduct(a, b);
}

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // Approximates exp(-x); the floor on `smoothTime` above keeps omega finite when it is zero.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T distance = current - target;
    const T push = (velocity + omega * distance) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const T next = target + (distance + push) * decay;
    // A product of zero or less means that the step has not passed the target. Otherwise it lands
    // exactly there, with its velocity cleared.
    if (Dot(target - current, next - target) <= 0)
        return next;
    velocity = T();
    return target;
}

} // namespace

Vec3 ToEuler(const Quat& rotation) {
    // Rounding noise just below zero must not read as a whole turn.
    constexpr float noise = 0.001f;
    Vec3 angles = rotation.normalized().toEulerAngles();
    // So -90 becomes 270, while -0.0005 becomes 0.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = angles[axis] < -noise ? angles[axis] + 360 : std::max(angles[axis], 0.0f);
    return angles;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

} // namespace engine
