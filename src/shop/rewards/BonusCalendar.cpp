#include "shop/rewards/BonusCalendar.h"

#include <limits>

namespace shop {

namespace {
constexpr int LastStep = 8;
constexpr qint64 DaySeconds = 24 * 3600;
} // namespace

BonusCalendar::BonusCalendar(int lastStep, const QDateTime& lastDate, const QDateTime& now) {
    if (lastStep < 0)
        return;
    const QDateTime open = lastDate.addSecs(DaySeconds);
    const QDateTime close = open.addSecs(DaySeconds);
    if (now < open) {
        stepsPassed = lastStep == LastStep ? std::numeric_limits<int>::max() : lastStep + 1;
        claimable = false;
        wait = Wait::UntilOpen;
        waitEnd = open;
    } else if (lastStep != LastStep && now <= close) {
        stepsPassed = lastStep + 1;
        wait = now < close ? Wait::UntilClose : Wait::None;
        waitEnd = close;
    }
}

EnumBonusState BonusCalendar::StateOf(int idx) const {
    if (idx < stepsPassed)
        return EnumBonusState::passed;
    return idx == stepsPassed && claimable ? EnumBonusState::current : EnumBonusState::future;
}

} // namespace shop
