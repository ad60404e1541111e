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
    flight = NewSequence()
                 .Append(Animate().Scale(1, 0.2).SetEase(Ease::OutBack))
                 .Join(Animate().LocalMove(Vec(0, rise), EntranceSeconds).SetEase(Ease::OutBack))
                 .Join(Animate().Rotate({0, 0, 360}, EntranceSeconds, Turn::Full))
                 .Insert(leaving, Animate().LocalMove({}, FadeSeconds))
                 .Insert(leaving + 0.5, Animate().Fade(0, FadeSeconds))
                 .AppendCallback([this] { SetActive(false); });
    return true;
}

void FlyUp::Cancel() {
    flight.Kill();
    SetActive(false);
}

} // namespace table
