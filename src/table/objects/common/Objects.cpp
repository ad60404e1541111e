/*
 * Small helpers for the table's pieces: a scale pop, random offsets and turns, and the amount
 * gradients.
 */
#include "table/objects/common/Objects.h"

#include "app/ui/SpritePooler.h"
#include "core/Random.h"

namespace table {

Tween Pop(Component& owner, NodeRef target, double halfPeriod, double peak) {
    // A pop cut short leaves the target swollen, so the next one starts again from scale 1.
    target->KillTweens();
    target->SetScale(1);
    return owner.Animate(target).Scale(peak, halfPeriod).SetLoops(2, Loop::Yoyo);
}

Vec3 Scatter(double reach) {
    core::Random& random = core::Random::Shared();
    const double x = random.Real(-reach, reach);
    return Vec(x, random.Real(-reach, reach));
}

Vec3 RandomTurn() {
    return Vec(0, 0, core::Random::Shared().Real(-360, 360));
}

QString AmountGradient(bool reverse) {
    return reverse ? SpritePooler::orangeToRed : SpritePooler::yellowToGreen;
}

} // namespace table
