#include "app/ui/effects/Motions.h"

#include "app/ui/popups/Popup.h"
#include "core/Random.h"

#include <cmath>

namespace app {

Seconds ToNextAmbientStep() {
    constexpr double step = 1 / SparkRotate::StepsPerSecond;
    // With room for the rounding of times that fall on a point of the grid.
    constexpr double rounding = 1e-6;
    return Seconds((std::floor(Time::Now() / step + rounding) + 1) * step - Time::Now());
}

// A throb of one step up and one back, on the grid of the city's sparks, so that it costs no frame of its
// own; it holds while something covers the stage.
Routine Pulse::Throb() {
    constexpr double firstAfter = 1;
    constexpr double period = 5;
    constexpr float grown = 1.06f;
    co_await Seconds(firstAfter);
    while (Enabled()) {
        if (!StageCover::Covered()) {
            co_await ToNextAmbientStep();
            restScale = node.Scale();
            node.SetScale(*restScale * grown);
            co_await ToNextAmbientStep();
            // Being disabled in between has put the scale back already.
            if (restScale)
                node.SetScale(*std::exchange(restScale, {}));
        }
        co_await Seconds(period);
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

void SparkRotate::Hold(bool on) {
    if (std::exchange(held, on) == on)
        return;
    if (on) {
        heldAt = Time::Now();
        stepping.Stop();
        return;
    }
    sequenceStart += Time::Now() - heldAt;
    if (Enabled())
        stepping = Start(Steps());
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
