#pragma once

// Shows unlocked achievements at their seats, one a seat at a time, and then tells of a new level.

#include "app/model/Achievements.h"
#include "games/table/SeatRing.h"

namespace games {

class AchievementShow : public Component {
public:
    using Component::Component;

    // They wait behind any that have not been shown yet. Those of no seat are left out.
    void ShowUnlockedAchievements(const std::vector<AchievementUnlocked>& unlocked);
    // Drops those that are waiting.
    void Clear() { waiting.clear(); }
    bool IsShowing() const { return running.IsRunning(); }

private:
    Routine Run();
    void ShowOne(const AchievementUnlocked& unlocked);

    Ref<SeatRing> seats = BindSelf();
    std::vector<AchievementUnlocked> waiting;
    RoutineHandle running;
};

} // namespace games
