#include "app/ui/effects/Motions.h"

#include "core/Random.h"

#include <cmath>

namespace app {

// The wait between throbs is a routine's, not a tween's, so that the loop rests through it.
Routine Pulse::Throb() {
    constexpr double firstAfter = 1;
    constexpr double period = 5;
    constexpr double punchSeconds = 0.5;
    constexpr Vec3 punch = Vec(0.05, 0.05);
    co_await Seconds(firstAfter);
    while (Enabled()) {
        Animate().PunchScale(punch, punchSeconds);
        co_await Seconds(period);
    }
}

void Shake::OnStart() {
    constexpr double seconds = 0.5;
    constexpr double degrees = 90;
    Animate().ShakeRotation(seconds, degrees).SetLoops(Forever, Loop::Yoyo);
}

void SparkRotate::OnCreated() {
    // Sparks that turn left make a quarter turn a second, in small steps; the others turn slowly.
    constexpr float leftSpeed = 90;
    core::Random& random = core::Random::Shared();
    node.SetScale(0);
    degreesPerSecond = random.Int(0, 10) % 2 == 0 ? leftSpeed : -4 * static_cast<float>(random.Real(5, 10));
}

namespace {

// A sequence grows the spark and shrinks it again, eight legs of four seconds.
constexpr double TwinkleLegSeconds = 4;
constexpr int TwinkleLegs = 8;

} // namespace

void SparkRotate::SetSequence(double delay) {
    twinkling = true;
    sequenceStart = Time::Now() + delay;
    largest = static_cast<float>(core::Random::Shared().Real(0.5, 1.2));
}

void SparkRotate::RepeatSequence() {
    SetSequence(core::Random::Shared().Int(0, 2));
}

Routine SparkRotate::Steps() {
    constexpr double step = 1 / StepsPerSecond;
    double last = Time::Now();
    while (Enabled()) {
        // To the next point of the grid, with room for the rounding of times that fall on one.
        constexpr double rounding = 1e-6;
        co_await Seconds((std::floor(Time::Now() / step + rounding) + 1) * step - Time::Now());
        Step(Time::Now() - last);
        last = Time::Now();
    }
}

void SparkRotate::Step(double seconds) {
    if (!twinkling)
        return;
    node.Rotate({0, 0, degreesPerSecond * static_cast<float>(seconds)});
    const double elapsed = Time::Now() - sequenceStart;
    if (elapsed < 0)
        return;
    if (elapsed >= TwinkleLegSeconds * TwinkleLegs) {
        node.SetScale(0);
        return RepeatSequence();
    }
    // Out and back, as a yoyo of out-quad legs.
    const double leg = std::fmod(elapsed, 2 * TwinkleLegSeconds) / TwinkleLegSeconds;
    const double outward = leg < 1 ? leg : 2 - leg;
    const double eased = 1 - (1 - outward) * (1 - outward);
    node.SetScale(static_cast<float>(largest * eased));
}

} // namespace app
