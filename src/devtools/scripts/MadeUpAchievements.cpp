/*
 * Makes up achievements in two steps: a number is turned into a fixed id, title and experience,
 * and a random list is then drawn by picking such numbers and seats. The number alone decides the
 * achievement, so the same one comes out the same each time.
 */
#include "devtools/scripts/MadeUpAchievements.h"

#include "app/model/Levels.h"
#include "app/util/Util.h"

namespace devtools {

namespace {
constexpr int LevelCount = 10;
constexpr int MostUnlocked = 20;
} // namespace

MadeUpAchievement MadeUpAchievementOf(int k) {
    static const QStringList titles{"Double Dragons", "Big Is Good", "Just Nine Dots", "The Twins",
                                    "Son Of Evil",    "Big Biggest", "Small Smallest"};
    // Runs parallel to `titles`: the same index must name the same hand in both lists.
    static const QStringList ids{"DoubleDragons", "BigIsGood", "JustNineDots", "TheTwins",
                                 "SonOfEvil",     "BigBigest", "SmallSmalest"};
    // The number leads the id in two digits, so 3 gives "03rank3" and 12 gives "12JustNineDots",
    // from index 12 - 10 = 2.
    const QString prefix = QString("%1").arg(k, 2, 10, QChar('0'));
    if (k < LevelCount)
        return {prefix + "rank" + QString::number(k), "I Am " + app::Levels::LevelToString(k),
                app::Levels::ExpMinByCurrentLevel(k)};
    return {prefix + ids.at(k - LevelCount), titles.at(k - LevelCount), 0};
}

std::vector<app::AchievementUnlocked> RandomAchievements(int highestSeat,
                                                         const std::function<QString(int sit)>& conIdOf) {
    std::vector<app::AchievementUnlocked> unlocked;
    // The count is drawn once, before the loop. Seats and achievements are drawn independently, so
    // a seat may get the same achievement twice.
    for (int count = app::Util::RandomInt(1, MostUnlocked); count > 0; --count) {
        const int sit = app::Util::RandomInt(1, highestSeat);
        const MadeUpAchievement achievement =
            MadeUpAchievementOf(app::Util::RandomInt(0, MadeUpAchievementCount - 1));
        unlocked.push_back({.sit = sit,
                            .id = sit,
                            .conid = conIdOf(sit),
                            .acvid = achievement.id,
                            .acvTitle = achievement.title,
                            .exp = achievement.exp});
    }
    return unlocked;
}

} // namespace devtools
