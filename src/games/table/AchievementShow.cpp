/*
 * Queues unlocked achievements and lets a single routine show them in passes of five seconds. New
 * entries start the routine when none runs; otherwise the running one finds them in `waiting`
 * after its pass.
 */
#include "games/table/AchievementShow.h"

#include <set>

namespace games {

namespace {

constexpr double PassSeconds = 5;

int UserLevel() {
    return User::Instance ? User::Instance->Level() : 0;
}

} // namespace

void AchievementShow::ShowUnlockedAchievements(const std::vector<AchievementUnlocked>& unlocked) {
    std::ranges::copy_if(unlocked, std::back_inserter(waiting),
                         [this](const AchievementUnlocked& entry) { return seats->IsSeat(entry.sit); });
    if (!waiting.empty() && !running.IsRunning())
        running = Start(Run());
}

Routine AchievementShow::Run() {
    // Read before ShowOne writes the user's exp, so that a rise shows at the end.
    const int lastLevel = UserLevel();
    while (!waiting.empty()) {
        std::set<int> served;
        // The exchange empties `waiting`, so pushing back does not disturb the loop. Entries for
        // seats 2, 2 and 5 show one each at 2 and 5 now, and the other at 2 next pass.
        for (const AchievementUnlocked& entry : std::exchange(waiting, {})) {
            if (served.insert(entry.sit).second)
                ShowOne(entry);
            else
                waiting.push_back(entry);
        }
        Audio::PlayOneShot(EnumSound::award);
        co_await Seconds(PassSeconds);
    }
    if (UserLevel() > lastLevel)
        PopupManager::EPopupDialog().OKDialog("Alert024", "Information");
}

void AchievementShow::ShowOne(const AchievementUnlocked& unlocked) {
    Player& seat = seats->Seat(unlocked.sit);
    // The player may have left while the entry waited.
    if (!seat.Holds(unlocked.conid))
        return;
    seat.ShowAchievement(unlocked.acvid, unlocked.acvTitle, unlocked.exp);
    if (User::Instance && (IsUser(unlocked.conid) || User::Instance->tableId == unlocked.id))
        User::Instance->exp = unlocked.exp;
}

} // namespace games
