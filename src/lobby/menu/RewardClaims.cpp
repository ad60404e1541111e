/*
 * Sends reward claims and shows their outcome in one shared window. Each claim first puts the
 * window into its waiting state, then sends the request with a pair of handlers: ShowReward turns
 * the wait into the reward, ShowFailure replaces it with a dialog. The window has to be
 * initialized before the request, or a quick answer would be overwritten by the waiting state.
 * Follow-up work travels along as callbacks, since the answers arrive after the claim method has
 * returned.
 */
#include "lobby/menu/RewardClaims.h"

#include "backend/auth/SingletonAuth.h"
#include "lobby/menu/Notification.h"
#include "shop/rewards/PopupGift.h"
#include "shop/rewards/PopupReward.h"

namespace lobby {

namespace {

shop::PopupReward& Window() {
    return PopupManager::Get<shop::PopupReward>();
}

} // namespace

// The handler keeps its own copies of the title and callback for the later answer. The profile bar
// is refreshed when the player dismisses the reward, and onHide runs after that.
backend::OnReward RewardClaims::ShowReward(const QString& title, OnCallback onHide) {
    return Guard([this, title, onHide](const RewardData& reward) {
        Window().GetReward(reward, title, "CONGRATULATIONS", Guard([this, onHide] {
                               profileBar->Refresh();
                               Call(onHide);
                           }));
    });
}

// The waiting window is hidden first so that it does not stay up beside the dialog. The follow-up
// runs at once, without waiting for the dialog to be dismissed.
OnFailed RewardClaims::ShowFailure(OnCallback then) {
    return Guard([then](const QString& reason, int) {
        Window().Hide();
        PopupManager::EPopupDialog().OKDialog({}, "INFORMATION", reason);
        Call(then);
    });
}

void RewardClaims::GetFreeChips(OnCallback onDone) {
    core::Log() << "Free chips";
    // The reminder belongs to the success path; a failure gets onDone directly and schedules
    // nothing.
    const auto onHide = [onDone] {
        Notification::SendNotification(shop::NextFreeChipsTime(), "Play now", "Free chips available");
        Call(onDone);
    };
    Window().Initialize("GETTING REWARDS", "GIFT");
    PIO::Rewards().GetFreeChips(ShowReward("GIFT", onHide), ShowFailure(onDone));
}

void RewardClaims::GetLoginBonus(int step, int chips, backend::OnReward onSuccess) {
    const auto show = ShowReward("LOGIN BONUS", [this] {
        profileBar->RefreshBadger(ProfileBar::Badge::Bonus);
        // The time is read when the window is dismissed, after onSuccess has had its chance to
        // update the user. A last step on Monday at 08:00 UTC gives a reminder on Tuesday at 08:00
        // UTC.
        Notification::SendNotification(User::Instance->lastBonusStepUtc.addDays(1), "Claim Now",
                                       "Login bonus available");
    });
    const auto onReward = [onSuccess, show](const RewardData& reward) {
        Call(onSuccess, reward);
        show(reward);
    };
    Window().Initialize("CLAIMING REWARDS", "LOGIN BONUS");
    PIO::Rewards().GetLoginBonus(step, chips, Guard(onReward), ShowFailure());
}

void RewardClaims::GetRewards(double value) {
    Window().Initialize("GETTING REWARDS", "REWARD ADS");
    PIO::Rewards().GetRewards("RewardAds", value, ShowReward("REWARD ADS", {}), ShowFailure());
}

void RewardClaims::GetPremium(OnCallback onDone) {
    // The cloud sign-in serves to obtain the user id. It is ended again before the claim, which
    // needs just the id. A failed sign-in also reaches onDone, so a caller waiting to go on is not
    // left hanging.
    const auto onSignedIn = [this, onDone](const QString& cloudUserId) {
        core::Log() << Format("USER ID {0}", cloudUserId);
        User::Instance->cloudUserId = cloudUserId;
        backend::SingletonAuth::SignOutCloud();
        PIO::Rewards().GetPremium(cloudUserId, ShowReward("BONUS", onDone), ShowFailure(onDone));
    };
    Window().Initialize("Receiving item ...", "REWARDS");
    backend::SingletonAuth::SignInWithCredential(User::Instance->token, Guard(onSignedIn),
                                                 ShowFailure(onDone));
}

void RewardClaims::GetAchievementReward(const QString& acvId, int idx, OnCallback onAnswer) {
    const auto show = ShowReward("ACHIEVEMENT REWARDS",
                                 [this] { profileBar->RefreshBadger(ProfileBar::Badge::Achievement); });
    // onAnswer comes before the reward window, so the list behind it is up to date while the
    // reward is shown. The failure handler receives the same callback.
    const auto onReward = [onAnswer, show](const RewardData& reward) {
        Call(onAnswer);
        show(reward);
    };
    Window().Initialize("GETTING REWARDS", "ACHIEVEMENT");
    PIO::Rewards().GetAchievementReward(acvId, idx, Guard(onReward), ShowFailure(onAnswer));
}

} // namespace lobby
