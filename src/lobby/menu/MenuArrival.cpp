/*
 * Takes a player from the loaded record to a usable menu, one step calling the next. LoadPlayer
 * leads to ShowMenu, which starts the background loads and settles the name; then come the
 * achievement setup, a new player's free chips, and either the first-run bonus and tutorial or the
 * last lobby and a request for a review. Steps that open a window hand the rest of the chain to
 * its callback, so a callback that is dropped stops the arrival there. Flags in PIO and User
 * outlive the menu and keep finished steps from running again on a later visit.
 */
#include "lobby/menu/MenuController.h"

#include "app/ui/loading/SingletonLoading.h"
#include "backend/Inbox.h"
#include "backend/PlayerStore.h"
#include "backend/ShopVault.h"
#include "lobby/popups/PopupProgress.h"
#include "platform/device/Device.h"
#include "shop/Posts.h"
#include "shop/billing/SingletonBilling.h"
#include "shop/notices/PopupReview.h"
#include "shop/notices/PopupTutorial.h"
#include "shop/notices/PopupUsername.h"
#include "shop/rewards/PopupPremium.h"
#include "shop/sheets/ReviewSheet.h"
#include "table/base/SharedSettings.h"

#include <QRegularExpression>

namespace lobby {

namespace {

using Badge = ProfileBar::Badge;

constexpr std::chrono::hours PlayBeforeReview(1);

// A load outlasts the menu that asked for it, and another menu may be up by the time it ends.
void RefreshBadge(Badge badge) {
    if (ProfileBar::Instance)
        ProfileBar::Instance->RefreshBadger(badge);
}

OnFailed LogFailure(const QString& text) {
    return [text](const QString& reason, int) { core::Log() << text + reason; };
}

void InitializeBilling() {
    shop::SingletonBilling::Get().Initialize([] { core::Log() << "Billing succesfully initialized ..."; },
                                             LogFailure("Billing not initialized: "));
}

// The whole name must consist of ASCII letters and digits: "Player7" passes, "Player 7" does not.
// An empty name passes too, since the pattern allows zero characters.
bool IsPlainName(const QString& name) {
    static const QRegularExpression plain(QRegularExpression::anchoredPattern("[a-zA-Z0-9]*"));
    return plain.match(name).hasMatch();
}

// Ends the first-run branch, whether or not a premium bonus was claimed, so the reward connection
// is closed here after the last claim. The tutorial comes up until its setting is 1.
void EndFirstArrival() {
    PIO::Rewards().DisconnectReward();
    if (Settings::GetInt(table::TutorialDoneSetting) != 1)
        PopupManager::Get<shop::PopupTutorial>().Show();
}

} // namespace

void MenuController::LoadPlayer() {
    const auto onLoaded = [this] {
        SingletonLoading::Get().AddPercent(false, "preparing chips");
        // Must come before ShowMenu, whose chain clears FirstAppRun in CheckPromoReview. The level
        // the player already has becomes the starting point.
        if (PIO::FirstAppRun)
            PIO::LevelLast = PlayerLevel();
        ShowMenu();
    };
    // Retry runs the whole load again, and the other choice quits, so the menu is not entered
    // without a player.
    const auto onFailed = [this](const QString&, int) {
        SingletonLoading::Get().StopLoading(false);
        PopupManager::EPopupDialog().GenericDialog("Alert011", "Information", {},
                                                   {"Exit Game", [] { Engine::Current().Quit(); }}, {},
                                                   {"Retry", Guard([this] { LoadPlayer(); })});
    };
    backend::PlayerStore::RefreshUserObject(Guard(onLoaded), Guard(onFailed));
}

void MenuController::ShowMenu() {
    profileBar->Refresh();
    profileBar->profileRank->InitRank();
    LoadInventory();
    LoadShopItems(PIO::isMobile);
    LoadMessages();
    panelSocial->panelFriend->LoadFriends(User::Instance->FriendDataChanged);
    // Also those whose loads were done on an earlier visit.
    for (const Badge badge : {Badge::Inventory, Badge::Message, Badge::Bonus})
        profileBar->RefreshBadger(badge);
    SingletonLoading::Get().StopLoading(false);

    // The achievement setup waits for a plain name. A player without one gets the name window
    // first, and the arrival goes on from its callback.
    if (IsPlainName(User::Instance->firstname))
        InitAchievements();
    else
        PopupManager::Get<shop::PopupUsername>().Show(Guard([this] { InitAchievements(); }));
}

void MenuController::LoadInventory() {
    if (PIO::InventoryLoaded) {
        core::Log() << "Inventory loaded";
        return;
    }
    // The flag is set on success alone, so a failed load is tried again on the next arrival. The
    // callback is guarded by User and not by the menu, as the result is still of use to a later
    // menu.
    const auto onLoaded = [] {
        core::Log() << "Inventory loaded";
        PIO::InventoryLoaded = true;
        RefreshBadge(Badge::Inventory);
    };
    PIO::Vault().LoadInventory(shop::InventoryPath(), User::Instance->connectId, true, true,
                               User::Instance->Guard(onLoaded), LogFailure("Inventory not loaded"));
}

void MenuController::LoadShopItems(bool initBilling) {
    // Also runs directly when the items were loaded before, so on mobile billing is initialized
    // again on a later arrival. If the load ends while no menu exists, the items still count as
    // loaded but billing waits for the next menu.
    const auto onLoaded = [initBilling] {
        core::Log() << "Shop item loaded";
        PIO::ShopItemLoaded = true;
        if (initBilling && Instance)
            InitializeBilling();
    };
    if (PIO::ShopItemLoaded)
        onLoaded();
    else
        PIO::Vault().LoadShopItems(User::Instance->Guard(onLoaded),
                                   LogFailure("Unable to load shop items, "));
}

void MenuController::LoadMessages() {
    if (PIO::MessageLoaded)
        return;
    const auto onLoaded = [] {
        core::Log() << "Message loaded";
        PIO::MessageLoaded = true;
        RefreshBadge(Badge::Message);
    };
    PIO::Messages().LoadMessages(User::Instance->Guard(onLoaded), LogFailure("Messages not loaded "));
}

// A positive achievementInit means that the setup has been done, and the progress window is
// skipped.
void MenuController::InitAchievements() {
    if (User::Instance->achievementInit > 0)
        return ShowWelcome();
    const auto goOn = Guard([this] {
        PopupManager::Get<PopupProgress>().Hide();
        ShowWelcome();
    });
    // A failure is logged and then takes the same way on as a success, so that the player is not
    // held at the progress window.
    const auto onFailed = [goOn](const QString& reason, int) {
        core::LogError() << "Init achievement failed " + reason;
        goOn();
    };
    PopupManager::Get<PopupProgress>().Show(
        "a moment please ...\npreparing achievement bonus for the first time",
        [=] { PIO::Rewards().InitAchievement(goOn, onFailed); });
}

void MenuController::ShowWelcome() {
    profileBar->RefreshBadger(Badge::Achievement);
    profileBar->RefreshBadger(Badge::Bonus);
    // The flag is cleared as it is read, so a reload of the same player does not ask for the
    // welcome chips twice. GetFreeChips runs its callback after a failure too, which keeps the
    // arrival going.
    if (std::exchange(User::Instance->newUser, false))
        claims->GetFreeChips([this] { CheckPromoReview(); });
    else
        CheckPromoReview();
}

// Reading FirstAppRun also clears it, so the premium and tutorial branch is taken once per run of
// the app at most. Later arrivals go back to the QiuQiu rooms if that was the last game, otherwise
// to the tiles, and may then ask for a review.
void MenuController::CheckPromoReview() {
    if (std::exchange(PIO::FirstAppRun, false))
        return CheckPremiumBonus();
    if (PIO::LastGameType == EnumGameType::QiuQiu)
        ShowLobbyQiuQiu();
    else
        ShowGame();
    CheckReview();
}

void MenuController::CheckPremiumBonus() {
    ShowGame();
    if (platform::Device::IsEditor() || !User::Instance->HasPremiumBonus())
        return EndFirstArrival();
    // EndFirstArrival is passed on as the end of the claim, so the connection stays open until the
    // reward is dismissed or the failure is shown.
    PopupManager::Get<shop::PopupPremium>().Show(shop::PopupPremium::Bonus,
                                                 Guard([this] { claims->GetPremium(EndFirstArrival); }));
}

void MenuController::CheckReview() {
    // The account's id is part of the key, so one player's refusal does not silence the question
    // for another on the same device.
    const QString declinedKey = "NoReview" + User::Instance->connectId;
    // Someone who logged in at 10:00 is not asked before 11:00.
    if (Settings::GetInt(declinedKey) > 0 || core::UtcNow() < User::Instance->loginTime + PlayBeforeReview)
        return;
    // Results other than these two store nothing, so the question can come back on a later
    // arrival.
    PopupManager::Get<shop::PopupReview>().Show([declinedKey](int result) {
        if (result == shop::PopupReview::Review)
            PopupManager::Get<shop::ReviewSheet>().Show();
        else if (result == shop::PopupReview::Ignore)
            Settings::SetInt(declinedKey, 1);
    });
}

} // namespace lobby
