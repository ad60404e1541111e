#include "app/ui/effects/Motions.h"

#include "app/util/Util.h"
#include "core/Random.h"

#include <cmath>

namespace app {

Seconds ToNextAmbientStep() {
    constexpr double step = 1 / SparkRotate::StepsPerSecond;
    // With room for the rounding of times that fall on a point of the grid.
    constexpr double rounding = 1e-6;
    return Seconds((std::floor(Time::Now() / step + rounding) + 1) * step - Time::Now());
}

// A punch swings out and back `vibrato` times, each swing shorter, and comes to rest where it began. Shown on
// the grid of the city's sparks, so that it costs no frame of its own, it takes the swing that is due at each
// step.
Routine Pulse::Throb() {
    constexpr double firstAfter = 1;
    constexpr double period = 5;
    constexpr double punchSeconds = 0.5;
    constexpr int vibrato = 10;
    const Vec3 punch{0.05f, 0.05f, 0};
    co_await Seconds(firstAfter);
    while (Enabled()) {
        const double start = Time::Now();
        restScale = node.Scale();
        for (double elapsed = 0; elapsed < punchSeconds; elapsed = Time::Now() - start) {
            // Disabled in between: the scale is back at rest already.
            if (!restScale)
                co_return;
            const int swing = static_cast<int>(std::lround(elapsed / punchSeconds * vibrato));
            const float reach =
                swing == 0 || swing >= vibrato ? 0 : (swing % 2 ? 1.f : -1.f) * (1 - float(swing) / vibrato);
            node.SetScale(*restScale + punch * reach);
            co_await ToNextAmbientStep();
        }
        if (!restScale)
            co_return;
        node.SetScale(*std::exchange(restScale, {}));
        co_await Seconds(period - punchSeconds);
    }
}

void Pulse::OnDisabled() {
    if (restScale)
        node.SetScale(*std::exchange(restScale, {}));
}

void Shake::OnStart() {
    constexpr double seconds = 0.5;
    constexpr double degrees = 90;
    Animate().ShakeRotation(seconds, degrees).SetLoops(Forever, Loop::Yoyo);
}

void SparkRotate::OnCreated() {
    // Sparks that turn left go four degrees a frame of the app's usual sixty a second; the others turn slowly
    // the other way.
    constexpr float leftSpeed = 4 * 60;
    node.SetScale(0);
    const bool right = Util::IsOdd(Util::RandomInt(0, 10));
    degreesPerSecond = right ? -4 * static_cast<float>(core::Random::Shared().Real(5, 10)) : leftSpeed;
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
    double last = Time::Now();
    while (Enabled()) {
        co_await ToNextAmbientStep();
        Step(Time::Now() - last);
        last = Time::Now();
    }
}

void SparkRotate::Step(double seconds) {
    node.Rotate({0, 0, degreesPerSecond * static_cast<float>(seconds)});
    if (!twinkling)
        return;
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
