#pragma once

// The achievements that the harnesses hand out to their made-up players: one for reaching each of the ten
// levels, then seven for special hands.

#include "app/model/Achievements.h"

#include <functional>

namespace devtools {

struct MadeUpAchievement {
    QString id;
    QString title;
    // Where the level begins; a special hand brings none.
    double exp = 0;
};

inline constexpr int MadeUpAchievementCount = 17;

// For 0 to MadeUpAchievementCount - 1.
MadeUpAchievement MadeUpAchievementOf(int k);

// 1 to 20 achievements, each of a seat drawn from 1 to `highestSeat` and of any kind.
std::vector<app::AchievementUnlocked> RandomAchievements(int highestSeat,
                                                         const std::function<QString(int sit)>& conIdOf);

} // namespace devtools
