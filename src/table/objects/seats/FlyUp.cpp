#include "table/objects/seats/FlyUp.h"

namespace table {

namespace {
constexpr double FadeSeconds = 3;
} // namespace

double FlyUp::Seconds(const QString& valueType) {
    return EntranceSeconds + (IsExperience(valueType) ? 1 : 2) + 0.5 + FadeSeconds;
}

bool FlyUp::Show(double value, const QString& valueType, double rise) {
    if (flight.IsActive())
        return false;
    SetText("+" + ToText(value) + valueType);
    node.SetScale(0);
    node.SetAlpha(1);
    node.SetLocalPosition({});
    node.SetLocalEuler({});
    SetActive(true);

    const double leaving = EntranceSeconds + (IsExperience(valueType) ? 1 : 2);
    // The slow way out, a fade and a sink of a pixel or so an ambient step, steps; the lively entrance does
    // not.
    flight = NewSequence()
                 .Append(Animate().Scale(1, 0.2).SetEase(Ease::OutBack))
                 .Join(Animate().LocalMove(Vec(0, rise), EntranceSeconds).SetEase(Ease::OutBack))
                 .Join(Animate().Rotate({0, 0, 360}, EntranceSeconds, Turn::Full))
                 .Insert(leaving, Animate().LocalMove({}, FadeSeconds).SetSteps(AmbientSteps))
                 .Insert(leaving + 0.5, Animate().Fade(0, FadeSeconds).SetSteps(AmbientSteps))
                 .AppendCallback([this] { SetActive(false); });
    return true;
}

void FlyUp::Cancel() {
    flight.Kill();
    SetActive(false);
}

} // namespace table
