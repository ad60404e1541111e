/*
 * Connects calls made from the shop and the in-table popups to the lobby's own objects. FillLinks
 * stores callables in two shared link tables, and most of them look up their target only when
 * called.
 */
#include "lobby/LobbyLinks.h"

#include "lobby/menu/MenuController.h"
#include "lobby/popups/PopupAvatar.h"
#include "platform/desktop/Share.h"
#include "platform/device/Device.h"
#include "table/base/AppLinks.h"

namespace lobby {

namespace {

// Calls `action` on the scene's T with the link's arguments; a scene that has none gives an empty result.
template <class T, class Action>
auto On(Action action) {
    // T::Instance is read at each call and not when the link is filled, so links may be set before
    // the scene exists and stay usable after it has gone.
    return [action](const auto&... arguments) {
        using Result = std::invoke_result_t<Action, T&, decltype(arguments)...>;
        // Result() also works when the action returns void, so one wrapper serves both commands
        // and queries such as FindRewardTargets, which then gives a default-made value.
        return T::Instance ? std::invoke(action, *T::Instance, arguments...) : Result();
    };
}

void ShareInvite(bool waOnly, const QString& url, const QString& subject, const QString& description) {
    // No messenger is installed on this device, so what is meant for one alone goes nowhere.
    if (waOnly || !platform::Device::IsAndroid())
        return;
    platform::Share(subject, description, url);
    PopupManager::EPopupToast().Show({}, SingletonLanguange::Get("LobbyInviteCopied"));
}

void FillTableLinks(table::AppLinks& links) {
    links.LogoutPlayer = On<MenuController>(&MenuController::LogoutPlayer);
    links.ShareInvite = ShareInvite;
    links.SelectAvatar = [](int currentIndex, std::function<void(int)> onChangeAvatar) {
        // Get supplies the popup itself, so this link needs no scene object; the callback is moved
        // on to it.
        PopupManager::Get<PopupAvatar>().Select(currentIndex, std::move(onChangeAvatar));
    };
    links.RefreshProfileName = On<ProfileBar>(&ProfileBar::RefreshName);
    links.RefreshProfileImage = On<ProfileBar>(&ProfileBar::RefreshImage);
    links.StopVipCountDown = On<ProfileBar>(&ProfileBar::StopVipCountDown);
    links.StartVipCountDown = On<ProfileBar>(&ProfileBar::StartVipCountDown);
}

void FillShopLinks(shop::MenuLinks& links) {
    links.GetFreeChips = On<RewardClaims>([](RewardClaims& claims) { claims.GetFreeChips(); });
    links.GetLoginBonus = On<RewardClaims>(&RewardClaims::GetLoginBonus);
    links.GetRewards = On<RewardClaims>(&RewardClaims::GetRewards);
    links.RefreshProfile = On<ProfileBar>(&ProfileBar::Refresh);
    // The lambda fixes the badge to Inventory, so the shop calls the link without arguments.
    links.RefreshInventoryBadge =
        On<ProfileBar>([](ProfileBar& bar) { bar.RefreshBadger(ProfileBar::Badge::Inventory); });
    links.FindRewardTargets = On<ProfileBar>(&ProfileBar::RewardTargets);
    links.FindTourTargets = On<ProfileBar>(&ProfileBar::TourTargets);
}

} // namespace

// Run this before anything calls through the links. Running it again only assigns the same entries
// anew.
void FillLinks() {
    FillTableLinks(table::AppLinks::Get());
    FillShopLinks(shop::MenuLinks::Get());
}

} // namespace lobby
