/*
 * Keeps the menu's frame in step with the signed-in player and routes its buttons to the shop and
 * the popups. OnCreated wires the clicks and subscribes to balance changes, Refresh writes the
 * player's data in one pass, and RefreshBadger updates a single badge on request. User::Instance
 * is read afresh on each call and may be null, in which case the texts stay as they are.
 */
#include "lobby/profile/ProfileBar.h"

#include "app/model/Levels.h"
#include "app/start/SingletonAds.h"
#include "backend/Inbox.h"
#include "backend/ShopVault.h"
#include "lobby/leaderboard/PopupLeaderboard.h"
#include "lobby/popups/PopupAchievements.h"
#include "lobby/popups/PopupMessage.h"
#include "lobby/popups/PopupSendChips.h"
#include "shop/rewards/PopupBonus.h"
#include "shop/rewards/PopupGift.h"
#include "shop/store/PopupShop.h"
#include "table/base/AppLinks.h"
#include "table/popups/PopupSetting.h"
#include "table/popups/social/profile/PopupProfile.h"

namespace lobby {

namespace {

// A template so that each instantiation can be passed as a plain click handler; the popup is
// looked up at the click, not when the bar is created.
template <class T>
void ShowPopup() {
    PopupManager::Get<T>().Show();
}

void ShowShop(EnumItemType type) {
    Call(table::AppLinks::Get().ShowShop, EnumMerchant::None, type);
}

} // namespace

void ProfileBar::OnCreated() {
    chips->plus->onClick.Set(this, [] { ShowShop(EnumItemType::Chip); });
    golds->plus->onClick.Set(this, [] { ShowShop(EnumItemType::Gold); });
    vip->plus->onClick.Set(this, [] { ShowShop(EnumItemType::Vip); });
    btnShop->onClick.Set(this, [this] { OpenShop(); });
    btnProfile->onClick.Set(this, table::PopupProfile::ShowOwn);
    btnSetting->onClick.Set(this, ShowPopup<table::PopupSetting>);
    btnMessage->onClick.Set(this, ShowPopup<PopupMessage>);
    btnLeaderboard->onClick.Set(this, ShowPopup<PopupLeaderboard>);
    btnAchievement->onClick.Set(this, ShowPopup<PopupAchievements>);
    btnBonus->onClick.Set(this, ShowPopup<shop::PopupBonus>);
    btnSendChips->onClick.Set(this, ShowPopup<PopupSendChips>);
    User::onBalances.Add(this, [this] { RefreshBalances(); });
}

// Goes by the number on the badge, and so by the last RefreshBadger(Badge::Inventory), not by the
// vault's contents at the moment of the click.
void ProfileBar::OpenShop() {
    if (badgerInventory->Count() > 0)
        PopupManager::Get<shop::PopupShop>().ShowInventory();
    else
        ShowShop(EnumItemType::Vip);
}

void ProfileBar::Refresh() {
    const User* user = User::Instance;
    if (!user)
        return;
    RefreshName();
    profileLevel->SetText(Levels::LevelToString(user->exp));
    levelBadge->SetSprite(PlayerLevel());
    RefreshBalances();
    StartVipCountDown(user->vipDate);
    // On a mobile device with an ad ready, the button offers the ad and its countdown is stopped;
    // otherwise it counts down to the next free chips.
    if (PIO::isMobile && SingletonAds::available)
        btnFreeChips->SetAdsAvailable("Watch Ads");
    else
        btnFreeChips->StartCountDown(shop::NextFreeChipsTime());
    // The picture is requested once, however often Refresh runs; a changed picture needs a direct
    // call to RefreshImage.
    if (!imageLoaded)
        RefreshImage();
}

void ProfileBar::RefreshBalances() {
    if (const User* user = User::Instance) {
        chipValue->SetValue(user->chips);
        goldValue->SetValue(user->golds);
    }
}

void ProfileBar::RefreshName() {
    if (const User* user = User::Instance)
        profileName->SetText(user->firstname + " " + user->lastname);
}

void ProfileBar::RefreshImage() {
    // Stays false without a player, so the next Refresh tries again.
    imageLoaded = User::Instance != nullptr;
    if (const User* user = User::Instance)
        userImage->Show(user->connectId, user->avatarIdx);
}

void ProfileBar::RefreshBadger(Badge badge) {
    const User* user = User::Instance;
    switch (badge) {
    case Badge::Inventory:
        // Both kinds of inventory count together: 2 items in one and 3 in the other give 5.
        return badgerInventory->SetBadger(
            int(PIO::Vault().codaInventories.size() + PIO::Vault().payVaultInventories.size()));
    case Badge::Message: return badgerMessage->SetBadger(PIO::Messages().CountMessage());
    case Badge::Achievement:
        // A player without achievement data gets 0, the same as no player.
        return badgerAchievement->SetBadger(
            user && user->achievementData ? user->achievementData->GetAchivementCount() : 0);
    case Badge::Bonus: return badgerBonus->SetBadger(user && user->LoginBonusAvailable() ? 1 : 0, "!");
    }
}

void ProfileBar::StartVipCountDown(const QDateTime& end) {
    countDown->StartCountDown(end, {.donetext = "EXPIRED", .showTimes = true});
}

void ProfileBar::StopVipCountDown() {
    countDown->StopAllRoutines();
}

shop::RewardTargets ProfileBar::RewardTargets() const {
    // Filled by position, so the order must follow the fields of the returned type; the same holds
    // for TourTargets.
    return {chips->sign, golds->sign, vip->sign, chipValue, goldValue};
}

shop::TourTargets ProfileBar::TourTargets() const {
    return {btnProfile->node, profileContainer,     btnFreeChips->node, btnBonus->node,  btnAchievement->node,
            btnMessage->node, btnLeaderboard->node, btnShop->node,      btnSetting->node};
}

} // namespace lobby
