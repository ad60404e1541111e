#include "app/ui/effects/CityBackground.h"

#include "app/ui/popups/Popup.h"

namespace app {

void CityBackground::OnEnabled() {
    for (SparkRotate* spark : lightSparks)
        spark->RepeatSequence();
    StageCover::Changed().Add(this, [this] { FollowCover(); });
    FollowCover();
}

void CityBackground::OnDisabled() {
    StageCover::Changed().Remove(this);
    for (SparkRotate* spark : lightSparks)
        spark->StopSequence();
}

void CityBackground::FollowCover() {
    const bool covered = StageCover::Covered();
    for (SparkRotate* spark : lightSparks)
        spark->Hold(covered);
    if (covered)
        blending.Stop();
    else if (!blending.IsRunning())
        blending = Start(BlendColor());
}

Routine CityBackground::BlendColor() {
    // The whole screen is redrawn at each change, and a tint this faint changes by an imperceptible step.
    constexpr int steps = 6;
    for (;;) {
        co_await Seconds(RestSeconds);
        for (int step = 1; step <= 2 * steps; ++step) {
            glow->SetAlpha(1 - static_cast<float>(std::abs(step - steps)) / steps);
            co_await Seconds(BlendSeconds / steps);
        }
    }
}

} // namespace app
