/*
 * Lists the signed-in player's achievements and lets finished steps be claimed. A claim goes
 * through RewardClaims, and its answer redraws the one item concerned. Closing the popup ends the
 * reward connection and empties the list.
 */
#include "lobby/popups/PopupAchievements.h"

#include "lobby/menu/RewardClaims.h"

namespace lobby {

namespace {

// Null when nobody is signed in or the achievements are not there yet; Show then opens nothing.
AchievementData* OwnAchievements() {
    return User::Instance && User::Instance->achievementData ? &*User::Instance->achievementData : nullptr;
}

} // namespace

void PopupAchievements::Show() {
    if (IsShowing() || !OwnAchievements())
        return;
    Open();
    achievementItems->Show(*OwnAchievements(), OnClaimAchievement());
}

void PopupAchievements::OnClosed() {
    PIO::Rewards().DisconnectReward();
    achievementItems->ResetItems();
}

table::OnClaim PopupAchievements::OnClaimAchievement() {
    return [this](const QString& acvId, int idx) {
        // Clicks that arrive while the popup takes no input are dropped, so they send no claim.
        if (TakesInput())
            RewardClaims::Instance->GetAchievementReward(acvId, idx,
                                                         Guard([this, acvId] { UpdateItem(acvId); }));
    };
}

// Runs after refusals as well, so it draws from the current data and does not assume that the step
// was granted.
void PopupAchievements::UpdateItem(const QString& acvId) {
    const AchievementObject* achievement = OwnAchievements()->GetAchievement(acvId);
    if (!achievement)
        core::LogError() << "achievement object " + acvId + " is null";
    else if (!achievement->GetUnrewardedProgressOrLast())
        core::LogError() << acvId + " achievement progress unrewarded or last is null";
    else
        achievementItems->UpdateItem(*achievement, OnClaimAchievement());
}

} // namespace lobby
