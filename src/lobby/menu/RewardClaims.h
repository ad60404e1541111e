#pragma once

// The claims that the menu makes in the reward room. Each shows the waiting window, and then the reward or
// why there is none.

#include "backend/RewardRoom.h"
#include "lobby/profile/ProfileBar.h"

namespace lobby {

class RewardClaims : public Component, public Single<RewardClaims> {
public:
    using Component::Component;

    // `onDone` runs after the reward has been dismissed, or the failure shown.
    void GetFreeChips(OnCallback onDone = {});
    // `onSuccess` runs as soon as the answer is there.
    void GetLoginBonus(int step, int chips, backend::OnReward onSuccess);
    // For an advert that was watched.
    void GetRewards(double value);
    void GetPremium(OnCallback onDone);
    // `onAnswer` runs for a refusal too.
    void GetAchievementReward(const QString& acvId, int idx, OnCallback onAnswer);

private:
    backend::OnReward ShowReward(const QString& title, OnCallback onHide);
    OnFailed ShowFailure(OnCallback then = {});

    Ref<ProfileBar> profileBar = Bind("profileBar");
};

} // namespace lobby
