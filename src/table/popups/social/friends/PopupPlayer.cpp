/*
 * Fills the menu for one seat and opens it, or goes straight to the profile when the seat is the
 * player's own. Offer sets up each button so that a press closes the menu and passes its action on
 * to Hide.
 */
#include "table/popups/social/friends/PopupPlayer.h"

#include "table/base/AppLinks.h"
#include "table/popups/social/friends/FriendRules.h"
#include "table/popups/social/friends/PopupSend.h"
#include "table/popups/social/profile/PopupProfile.h"

namespace table {

namespace {

// The first rule that fails picks the toast, and only a player who passes them all reaches
// PopupSend. The friend button was offered under two of these rules, which are checked again
// because things may have changed since the menu opened.
void AddFriend(const SeatedPlayer& player) {
    if (!User::Instance)
        return;
    if (FriendRules::ListIsFull(*User::Instance))
        FriendRules::ToastListIsFull();
    else if (!IsSeated())
        Toast("Toast006");
    else if (!FriendRules::CanHaveFriends())
        Toast("Toast015");
    else if (!FriendRules::CanBeFriend(player.conid))
        Toast("Toast016");
    else if (FriendRules::Find(player.conid))
        Toast("Toast019");
    else
        PopupManager::Get<PopupSend>().ShowSend(player);
}

} // namespace

void PopupPlayer::Show(Vec3 position, const SeatedPlayer& player) {
    // The actions run after Show has returned, so they hold copies and not the caller's reference.
    const QString conid = player.conid;
    const auto viewProfile = [conid] { PopupManager::Get<PopupProfile>().Load(conid); };
    if (IsUser(conid))
        return viewProfile();

    const User* user = User::Instance;
    playerName->SetText(player.username);
    Offer(buttonProfile, true, viewProfile);
    Offer(buttonFriend, FriendRules::CanHaveFriends() && FriendRules::CanBeFriend(conid),
          [player] { AddFriend(player); });
    Offer(buttonReport, user != nullptr,
          [conid] { Call(AppLinks::Get().ShowSupport, EnumSupportType::reportuser, conid); });
    Offer(buttonSuspend, user && user->isAdmin && AppLinks::Get().ShowSuspend,
          [conid] { Call(AppLinks::Get().ShowSuspend, "Suspend Player", conid); });
    SetProperty("seat", position.toPointF() * PixelsPerUnit);
    Open();
}

void PopupPlayer::Offer(Button* button, bool shown, OnCallback action) {
    button->SetActive(shown);
    OnClick(button, [this, action] { Hide(action); });
}

} // namespace table
