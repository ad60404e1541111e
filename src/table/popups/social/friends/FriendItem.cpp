/*
 * Fills one pooled row from a Friend entry and wires its buttons to the panel's actions. SetValue
 * may run again for the same friend or for another, so it sets the labels, buttons and handlers
 * anew, and ShowStatus picks what to show from the status and the owner.
 */
#include "table/popups/social/friends/FriendItem.h"

#include "app/ui/SpritePooler.h"
#include "app/util/Util.h"
#include "table/popups/social/profile/PopupProfile.h"

namespace table {

void FriendItem::SetValue(bool isLocked, const Friend& entry, const FriendActions& actions) {
    // exchange stores the new id and yields the old one, so the portrait loads only when the row
    // changes hands or after Reset. A negative avatar counts as 0.
    if (std::exchange(conid, entry.conid) != entry.conid)
        friendImage->Show(entry.conid, std::max(entry.avatar, 0));
    locked = isLocked;
    buttonLock->SetActive(locked);
    labelName->SetText(entry.firstname);
    labelLevel->SetText(entry.level);
    friendRank->SetSprite(
        SpritePooler::GetAchievementSprite(ToInt(Util::GetEnumValue<EnumLevel>(entry.level))));
    ShowStatus(entry);

    // Each action holds its own copy of the entry: the row may be another friend's by the time it runs.
    const auto set = [&](EnumFriendStatus status) -> OnCallback {
        return std::bind_front(actions.onSetFriendRequest, status, entry);
    };
    buttonLock->onClick.Set(this, actions.onBuyVip);
    btnProfile->onClick.Set(this, [this] { PopupManager::Get<PopupProfile>().Load(conid); });
    btnJoin->onClick.Set(this, std::bind_front(actions.onJoinFriend, entry));
    btnApprove->onClick.Set(this, set(EnumFriendStatus::accepted));
    btnReject->onClick.Set(this, set(EnumFriendStatus::rejected));
    btnDelete->onClick.Set(this, [name = entry.firstname, remove = set(EnumFriendStatus::removed)] {
        PopupManager::EPopupDialog().OKCancel({}, "Confirmation",
                                              SingletonLanguange::Get("Confirm020", name) + "?", remove);
    });
}

// A pending entry with owner 1 was sent by the player and can be deleted; with owner 0 it was
// received and can be approved or rejected. An accepted one is online while it has a roomId.
void FriendItem::ShowStatus(const Friend& entry) {
    const bool accepted = entry.Is(EnumFriendStatus::accepted);
    const bool pending = entry.Is(EnumFriendStatus::pending);
    const bool sent = pending && entry.owner > 0;
    const bool received = pending && entry.owner <= 0;
    const bool online = accepted && !entry.roomId.isEmpty();
    btnApprove->SetActive(received);
    btnReject->SetActive(received);
    btnDelete->SetActive(accepted || sent);
    btnJoin->SetActive(online);
    // trimmed drops the leading space when the region is empty.
    labelOnline->SetText(online ? (entry.region + " " + entry.roomId).trimmed() : QString());
    labelStatus->SetText(sent ? "pending" : accepted && !online ? "OFFLINE" : "");
}

void FriendItem::Reset() {
    conid.clear();
    friendImage->Clear();
}

} // namespace table
