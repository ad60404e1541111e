#include "app/ui/effects/Motions.h"

#include "core/Random.h"

namespace app {

void Pulse::OnStart() {
    constexpr double firstAfter = 1;
    constexpr double period = 5;
    constexpr double punchSeconds = 0.5;
    constexpr Vec3 punch = Vec(0.05, 0.05);
    const auto throb = [this, punch] {
        if (Enabled() && IsActive())
            Animate().PunchScale(punch, punchSeconds);
    };
    NewSequence().AppendCallback(throb).AppendInterval(period).SetDelay(firstAfter).SetLoops(Forever);
}

void Shake::OnStart() {
    constexpr double seconds = 0.5;
    constexpr double degrees = 90;
    Animate().ShakeRotation(seconds, degrees).SetLoops(Forever, Loop::Yoyo);
}

void SparkRotate::OnCreated() {
    // Sparks that turn left make four degrees in each sixtieth of a second; the others turn slowly.
    constexpr float leftSpeed = 240;
    core::Random& random = core::Random::Shared();
    node.SetScale(0);
    degreesPerSecond = random.Int(0, 10) % 2 == 0 ? leftSpeed : -4 * static_cast<float>(random.Real(5, 10));
}

void SparkRotate::SetSequence(double delay) {
    constexpr double legSeconds = 4;
    constexpr int legs = 8;
    twinkle.Kill();
    twinkle = Animate().Scale(core::Random::Shared().Real(0.5, 1.2), legSeconds).SetDelay(delay);
    twinkle.SetLoops(legs, Loop::Yoyo).OnComplete([this] { RepeatSequence(); });
}

void SparkRotate::RepeatSequence() {
    SetSequence(core::Random::Shared().Int(0, 2));
}

} // namespace app
