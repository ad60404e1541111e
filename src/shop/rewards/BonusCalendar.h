#pragma once

// Where a player stands on the daily login bonus at one moment. The next step opens a day after the last
// claim and stays open for a day; after that, or after the last step, the ladder starts again.

#include <QDateTime>

namespace shop {

enum class EnumBonusState { passed, current, future };

struct BonusCalendar {
    enum class Wait { None, UntilOpen, UntilClose };

    // `lastStep` is negative for a player who has never claimed.
    BonusCalendar(int lastStep, const QDateTime& lastDate, const QDateTime& now);

    EnumBonusState StateOf(int idx) const;

    int stepsPassed = 0;
    // Whether the step after those passed can be claimed.
    bool claimable = true;
    Wait wait = Wait::None;
    QDateTime waitEnd;
};

} // namespace shop
