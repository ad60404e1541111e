/*
 * Lists the player's friends and requests and carries out changes to them. LoadFriends fetches the
 * entries and then calls itself without refresh, which rebuilds the rows from
 * User::Instance->friends. A change goes through the room when the table is connected, and
 * otherwise straight to the friend store, which answers in OnFriendStored. FriendRequestSuccess
 * takes a result that names both players. In both cases ApplyChange alters the player's list
 * first, and the rows are brought in line with it afterwards.
 */
#include "table/popups/social/friends/PanelFriend.h"

#include "backend/FriendStore.h"
#include "backend/StaticObject.h"
#include "backend/TableJoin.h"
#include "protocol/tables/Common.h"
#include "table/base/AppLinks.h"
#include "table/popups/social/friends/FriendRules.h"

using namespace protocol::literals;

namespace table {

namespace {

constexpr int PooledRows = 10;
constexpr int RefreshIntervalSeconds = 10 * 60;

// By the room's error code.
constexpr std::array ErrorToasts{"Toast002", "Toast001", "Toast008", "Toast002", "Toast009",
                                 "Toast011", "Toast010", "Toast012", "Toast019"};
// Index 6 of ErrorToasts names the same toast, but its text takes the two friend limits as
// arguments, so this code is handled apart.
constexpr int ListIsFullError = 6;

// What the player who made a change is told, and what the other one is.
struct ChangeToasts {
    const char* actor;
    const char* other;
};

// A removal has no case of its own and takes the default pair.
ChangeToasts ToastsOf(EnumFriendStatus status) {
    switch (status) {
    case EnumFriendStatus::accepted: return {"Toast003", "Toast007"};
    case EnumFriendStatus::rejected: return {"Toast004", "Toast017"};
    default: return {"Toast005", "Toast018"};
    }
}

// Accepts or drops an entry of the list that the player holds.
void ApplyChange(User& user, EnumFriendStatus status, const QString& conid) {
    // The user must be User::Instance, since Find searches that one's list. Erasing shifts the
    // later entries, so a Friend pointer taken before this call must not be used after it.
    user.FriendDataChanged = true;
    if (status != EnumFriendStatus::accepted)
        std::erase_if(user.friends, [&](const Friend& entry) { return entry.conid == conid; });
    else if (Friend* entry = FriendRules::Find(conid))
        entry->status = EnumName(status);
}

// The room announced a new friend's arrival before they were one.
void MarkOnlineIfSeated(const QString& conid) {
    // Find gives null for an entry that was just dropped, so this may follow ApplyChange whatever
    // the status was.
    Friend* entry = FriendRules::Find(conid);
    if (entry && PIO::currentRoom && TableHost::Get<SeatActions>().GetPlayerIds().contains(conid))
        entry->SetOnline(true, PIO::currentRoom->region, PIO::currentRoom->roomid, {}, entry->avatar);
}

void ShareInvite() {
    if (const User* user = User::Instance)
        Call(AppLinks::Get().ShareInvite, false, App::Config().gpurl, "Invitation",
             user->firstname + " mengundang anda untuk bermain Zorvella, download dan install sekarang");
}

void OnBuyVip() {
    // At a table, a tap on the lock does nothing.
    if (PIO::IsMenuScene())
        Call(AppLinks::Get().ShowShop, EnumMerchant::None, EnumItemType::Vip);
}

// The room is compared first, so a player seated in the friend's own room gets Toast021 and not
// Alert020.
void OnJoinFriend(const Friend& entry) {
    if (PIO::currentRoom && PIO::currentRoom->roomid == entry.roomId)
        return Toast("Toast021");
    if (IsSeated())
        return Toast("Alert020");
    // The id is copied because the dialog's answer comes after this call, when the entry may be
    // gone.
    PopupManager::EPopupDialog().OKCancel("Confirm021", "Confirmation", {}, [roomId = entry.roomId] {
        backend::TableJoin::JoinFriend(
            roomId, [](const RoomPtr& room) { backend::StaticObject::JoinRoom(room); },
            [](const QString&, int) { PopupManager::EPopupDialog().OKDialog("Alert002", "Information"); });
    });
}

} // namespace

void PanelFriend::OnCreated() {
    buttonInvite->onClick.Set(this, ShareInvite);
    buttonRefresh->onClick.Set(this, [this] { LoadFriends(true); });
    toggleBlockRequest->onValueChanged.Set(this, [this](bool isOn) { ToggleRequestChange(isOn); });
}

void PanelFriend::ShowContent(bool requests) {
    contentFriend->SetActive(!requests);
    contentRequest->SetActive(requests);
}

void PanelFriend::LoadFriends(bool refresh) {
    // False without a user as well, and UpdateFriendItems relies on that when it dereferences
    // User::Instance.
    const bool loginValid = FriendRules::CanHaveFriends();
    panelLoginFacebook->SetActive(!loginValid);
    buttonInvite->SetActive(loginValid && PIO::IsMenuScene());
    buttonRefresh->SetActive(loginValid && !PIO::IsMenuScene());
    if (!loginValid)
        return;
    if (!refresh) {
        SetRefreshCountdown();
        return UpdateFriendItems();
    }

    // The countdown starts again from the check that this reload makes, and until then the button waits:
    // reloads that overlap answer out of order, and an older answer would rebuild the list over a newer one.
    reloading = true;
    // From here on only the countdown's onTimerStop enables the button again.
    buttonRefresh->SetInteractable(false);
    infoTextFriend->SetActive(false);
    infoTextRequest->SetActive(false);
    loadingCircle->Show("refreshing ...", true);
    PIO::Friends().LoadFriends(true, Guard([this] {
                                   // Cleared before LoadFriends restarts the countdown, whose
                                   // onTimerStop would otherwise leave the button locked.
                                   reloading = false;
                                   LoadFriends(false);
                               }),
                               Guard([this](const QString& reason, int error) {
                                   reloading = false;
                                   // Needed after a failure too, as nothing else would unlock the
                                   // button.
                                   SetRefreshCountdown();
                                   FriendRequestFailed(reason, error);
                               }));
}

void PanelFriend::SetRefreshCountdown() {
    if (PIO::IsMenuScene())
        return;
    // A check made at 12:00 frees the button at 12:10, unless a reload is running at that moment.
    countDown->StartCountDown(PIO::Friends().lastFriendOnlineCheck.addSecs(RefreshIntervalSeconds),
                              {.onTimerStart = [this] { buttonRefresh->SetInteractable(false); },
                               .onTimerStop = [this] { buttonRefresh->SetInteractable(!reloading); },
                               .donetext = " ",
                               .showTimes = true});
}

void PanelFriend::UpdateFriendItems() {
    const User& user = *User::Instance;
    loadingCircle->Hide();
    // Made the first time that there is somebody to list, and not with every table.
    if (pool.Size() == 0 && !user.friends.empty())
        pool.InitPooler(PooledRows);
    // The rows in use go back before the loop takes new ones, or each rebuild would add the whole
    // list again.
    pool.ResetAll();
    int number = 0;
    for (const Friend& entry : user.friends) {
        // Requests that the player sent have an owner above 0 and are listed among the friends;
        // only received ones go to the request list.
        const bool isRequest = entry.owner <= 0 && !entry.Is(EnumFriendStatus::accepted);
        FriendItem& row = pool.GetPooledItem((isRequest ? scrollRequest : scrollFriend)->content);
        // The count runs through friends and requests together in list order: with a limit of 50,
        // the 51st entry is the first to be locked.
        row.SetValue(++number > FriendRules::Limit(user), entry, Actions());
        row.SetActive(true);
    }
    SetBadger();
    ShowBlocking();
}

// Keeps the lock from the row's last filling, because a single entry does not tell its place in
// the list.
void PanelFriend::UpdateFriendItem(const Friend& entry) {
    if (FriendItem* row = FindRow(entry.conid))
        row->SetValue(row->Locked(), entry, Actions());
    SetBadger();
}

// Null when no row in use shows that id, as for an entry added since the last rebuild.
FriendItem* PanelFriend::FindRow(const QString& conid) const {
    const std::vector<FriendItem*> rows = pool.Used();
    const auto found = std::ranges::find(rows, conid, &FriendItem::ConId);
    return found == rows.end() ? nullptr : *found;
}

// The first two actions do not touch the panel; the third calls back into it and is therefore
// guarded.
FriendActions PanelFriend::Actions() {
    return {OnBuyVip, OnJoinFriend, Guard([this](EnumFriendStatus status, const Friend& entry) {
                OnSetFriendRequest(status, entry);
            })};
}

void PanelFriend::SetBadger() {
    const User* user = User::Instance;
    if (!user)
        return;
    const FriendCount count = user->CalculateFriendCount();
    badgerOnline->SetBadger(count.online);
    badgerRequest->SetBadger(count.request);
    infoTextFriend->SetActive(user->friends.empty());
    // Also after a single change, which may leave the list short of the limit.
    infoTextFull->SetActive(FriendRules::ListIsFull(*user));
    // While requests are blocked, infoTextBlock explains the empty list instead.
    infoTextRequest->SetActive(count.request == 0 && !user->blockRequest);
}

void PanelFriend::ShowBlocking() {
    const bool blocked = User::Instance && User::Instance->blockRequest;
    infoTextBlock->SetActive(blocked);
    // Silently, or showing the state would send a new block request through ToggleRequestChange.
    toggleBlockRequest->SetOnSilently(blocked);
    toggleBlockRequest->SetText(blocked ? "Unblock All Request" : "Block All Request");
}

void PanelFriend::OnSetFriendRequest(EnumFriendStatus status, const Friend& entry) {
    loadingCircle->Show("processing...", true);
    // Through the room, nothing in the list changes yet. The other player is named by conId, with
    // noSeat in place of a seat.
    if (TableConnected())
        return PIO::Send<protocol::common::AskFriend>("status"_f = status, "seat"_f = PIO::noSeat,
                                                      "conId"_f = entry.conid, "name"_f = entry.firstname,
                                                      "level"_f = entry.level, "avatar"_f = entry.avatar);
    // Keeps the id and not the entry, which is looked up afresh when the answer arrives.
    const auto stored = [this, status, conid = entry.conid] { OnFriendStored(status, conid); };
    PIO::Friends().SetFriend(status, entry, Guard(stored), ReportFailure());
}

void PanelFriend::OnFriendStored(EnumFriendStatus status, const QString& conid) {
    loadingCircle->Hide();
    if (!User::Instance)
        return;
    ApplyChange(*User::Instance, status, conid);
    Toast(ToastsOf(status).actor);

    // Looked up after ApplyChange, so it is null once a rejected or removed entry has been erased.
    // That decides whether the row is kept or goes back to the pool.
    const Friend* entry = FriendRules::Find(conid);
    if (FriendItem* row = FindRow(conid); row && entry) {
        row->SetValue(false, *entry, Actions());
        // An accepted request's row still lies in the request list and has to move over.
        row->node.SetParent(*scrollFriend->content);
    } else if (row) {
        pool.ResetItem(*row);
    }
    SetBadger();
}

void PanelFriend::FriendRequestSuccess(EnumFriendStatus status, const QString& mid, const QString& mname,
                                       const QString& fid) {
    loadingCircle->Hide();
    if (!User::Instance)
        return;
    // mid is the player who acted. If A accepts B, A's client gets acted true and other B, while
    // B's gets acted false and other A.
    const bool acted = IsUser(mid);
    const QString& other = acted ? fid : mid;
    // An entry that the list lacks, such as a request that has just come in, cannot be altered in
    // place, so the whole list is fetched.
    if (!(acted || IsUser(fid)) || !FriendRules::Find(other)) {
        User::Instance->FriendDataChanged = true;
        return LoadFriends(true);
    }
    // The entry is already listed, so a pending status leaves nothing to apply.
    if (status == EnumFriendStatus::pending)
        return;
    ApplyChange(*User::Instance, status, other);
    // Done before the rows are rebuilt, so that the new friend's row already shows the room.
    MarkOnlineIfSeated(other);
    LoadFriends(false);
    const ChangeToasts toasts = ToastsOf(status);
    Toast(acted ? toasts.actor : toasts.other, {mname});
}

OnFailed PanelFriend::ReportFailure() {
    return Guard([this](const QString& reason, int error) { FriendRequestFailed(reason, error); });
}

// Code 4 shows Toast009, code 6 the toast with the limits; -1 or 9 lies outside the table, so the
// dialog gives the reason itself.
void PanelFriend::FriendRequestFailed(const QString& reason, int error) {
    loadingCircle->Hide();
    if (error == ListIsFullError)
        FriendRules::ToastListIsFull();
    else if (error >= 0 && error < std::ssize(ErrorToasts))
        Toast(ErrorToasts[error]);
    else
        PopupManager::EPopupDialog().OKDialog({}, "Error", "Request failed, reason: " + reason);
}

void PanelFriend::ToggleRequestChange(bool isOn) {
    infoTextRequest->SetActive(false);
    infoTextFriend->SetActive(false);
    loadingCircle->Show("updating...", true);
    const auto finish = [this](const QString& key, const QString& text) {
        loadingCircle->Hide();
        // Sets the switch from User::Instance->blockRequest and not from isOn, so after a failure
        // it shows the state that is held there.
        ShowBlocking();
        PopupManager::EPopupToast().Show(key, text);
    };
    PIO::Friends().BlockFriendRequest(isOn,
                                      Guard([finish, isOn] { finish(isOn ? "Toast013" : "Toast014", {}); }),
                                      Guard([finish](const QString&, int) {
                                          finish({}, "Unable to process your request, please try again");
                                      }));
}

} // namespace table
