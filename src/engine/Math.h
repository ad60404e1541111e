#pragma once

// The engine's vector types, the size of the view, and critically damped smoothing.

#include <QQuaternion>
#include <QVector3D>

namespace engine {

using Vec3 = QVector3D;
using Quat = QQuaternion;

// Screens are laid out in pixels for this size. The world has its origin at the centre, with y up.
inline constexpr int StageWidth = 1280;
inline constexpr int StageHeight = 720;
inline constexpr float WorldWidth = 10;
inline constexpr float PixelsPerUnit = StageWidth / WorldWidth;
inline constexpr float WorldHeight = StageHeight / PixelsPerUnit;

// A vector from any mix of number types, where braces would refuse to narrow.
constexpr Vec3 Vec(double x, double y, double z = 0) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

constexpr Vec3 Uniform(double value) {
    return Vec(value, value, value);
}

// Degrees about z, then x, then y.
inline Quat FromEuler(Vec3 degrees) {
    return Quat::fromEulerAngles(degrees);
}

// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);

// One step of a spring that reaches `target` in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace engine
