#include "app/ui/effects/CityBackground.h"

namespace app {

void CityBackground::OnEnabled() {
    Start(BlendColor());
    for (SparkRotate* spark : lightSparks)
        spark->RepeatSequence();
}

void CityBackground::OnDisabled() {
    for (SparkRotate* spark : lightSparks)
        spark->StopSequence();
}

Routine CityBackground::BlendColor() {
    constexpr double restSeconds = 5;
    constexpr double blendSeconds = 10;
    // The whole screen is redrawn at each change, and a tint this faint changes by an imperceptible step.
    constexpr int steps = 6;
    for (;;) {
        co_await Seconds(restSeconds);
        for (int step = 1; step <= 2 * steps; ++step) {
            glow->SetAlpha(1 - static_cast<float>(std::abs(step - steps)) / steps);
            co_await Seconds(blendSeconds / steps);
        }
    }
}

} // namespace app
