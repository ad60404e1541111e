#include "shop/rewards/LightShow.h"

#include "app/ui/effects/Motions.h"

#include <cmath>

namespace shop {

void LightShow::OnEnabled() {
    if (!turning.IsRunning())
        turning = Start(Turn());
}

// On the grid of the other ambient motion, so that what moves with the fans is drawn in the same frames. A
// routine that waits for the next step lets the loop rest in between, where a tween, stepped or not, would
// run every frame. It ends when the show is hidden, and the fans take up their turn from where they stood
// when it is shown again.
Routine LightShow::Turn() {
    double last = Time::Now();
    for (;;) {
        const double now = Time::Now();
        const double seconds = now - last;
        last = now;
        for (auto [fan, degreesPerSecond] : {std::pair{bglight0.Get(), -360 / OuterTurnSeconds},
                                             std::pair{bglight1.Get(), 360 / InnerTurnSeconds}}) {
            const float angle = fan->LocalEuler().z() + static_cast<float>(degreesPerSecond * seconds);
            fan->SetLocalEuler({0, 0, std::fmod(angle, 360.0f)});
        }
        co_await ToNextAmbientStep();
    }
}

} // namespace shop
