#include "app/ui/effects/CityBackground.h"

namespace app {

void CityBackground::OnEnabled() {
    OnDisabled();
    blending = Start(BlendColor(RestSeconds));
    for (SparkRotate* spark : lightSparks)
        spark->RepeatSequence();
}

void CityBackground::OnDisabled() {
    for (SparkRotate* spark : lightSparks)
        spark->StopSequence();
    blending.Stop();
    // A blend under way plays to its end out of sight; the city shows it ended when it comes back.
    if (blendStart && Time::Now() - *blendStart >= 2 * BlendSeconds)
        glow->SetAlpha(0);
}

// The colour warms and cools again as a yoyo of two eased legs. Each step redraws the whole screen, so it
// steps with the sparks.
Routine CityBackground::BlendColor(double delay) {
    co_await Seconds(delay);
    for (;;) {
        blendStart = Time::Now();
        for (double elapsed = 0; elapsed < 2 * BlendSeconds; elapsed = Time::Now() - *blendStart) {
            const double leg = elapsed / BlendSeconds;
            const double eased = leg < 1 ? 1 - (1 - leg) * (1 - leg) : 1 - (leg - 1) * (leg - 1);
            glow->SetAlpha(static_cast<float>(eased));
            co_await ToNextAmbientStep();
        }
        glow->SetAlpha(0);
        blendStart.reset();
        co_await Seconds(RestSeconds);
    }
}

} // namespace app
