/*
 * Lists the QiuQiu rooms of one status tab, sorted and filtered, and leads to a seat in the
 * selected room or in one found for the player's level. RefreshList asks the server only if no
 * load has succeeded yet or a refresh is forced; otherwise it redraws from the list at hand.
 * Success, failure and cancelling all end in EndRefresh, which shows whatever list is held and
 * releases the controls.
 */
#include "lobby/rooms/LobbyQiuQiu.h"

#include "backend/StaticObject.h"
#include "lobby/rooms/RoomPrompts.h"
#include "shop/rewards/PopupPremium.h"

namespace lobby {

using backend::StaticObject;

namespace {

constexpr auto Game = EnumGameType::QiuQiu;

// The online count is text: "6" in a room with a max of 6 is full, and both "0" and an empty text
// mean nobody is there.
bool PassesFilters(const Room& room) {
    const bool full = room.online == ToText(room.max);
    const bool empty = room.online.isEmpty() || room.online == "0";
    return !(PIO::HideFull && full) && !(PIO::HideEmpty && empty);
}

} // namespace

void LobbyQiuQiu::OnCreated() {
    for (Toggle* tab : tabs)
        tab->onValueChanged.Set(this, [this](bool on) {
            // Changing tabs turns one off and another on; reacting only to the latter avoids
            // building the list twice.
            if (on)
                RefreshList(false);
        });
    BindFilter(*hideEmptyToggle, PIO::HideEmpty);
    BindFilter(*hideFullToggle, PIO::HideFull);
    toggleGroupRoom->OnChange.Set(this, [this](Toggle&) { btnRoomId->SetText(SelectedRoom()->roomid); });
    buttonCancel->onClick.Set(this, [this] { EndRefresh(); });
    buttonRefresh->onClick.Set(this, [this] { RefreshList(true); });
    buttonJoinRoom->onClick.Set(this, [this] { GetRoom(false); });
    buttonPlayNow->onClick.Set(this, [this] { GetRoom(true); });
    Hide();
}

// The handler keeps a reference to kept, so that variable must outlive the toggle; both callers
// pass a static of PIO.
void LobbyQiuQiu::BindFilter(Toggle& toggle, bool& kept) {
    toggle.SetOnSilently(kept);
    toggle.onValueChanged.Set(this, [this, &kept](bool on) {
        kept = on;
        RefreshList(false);
    });
}

void LobbyQiuQiu::Show() {
    SetActive(true);
    StaticObject::LastShowLobby = true;
    // Silent, so that the list is refreshed once, by the call below.
    tabs.at(ToInt(PIO::LastRoomStatus))->SetOnSilently(true);
    RefreshList(false);
}

void LobbyQiuQiu::RefreshList(bool forceRefresh) {
    if (!PIO::client)
        return;
    if (isChanging) {
        core::Log() << "Unable to refresh, currently is changing";
        return;
    }
    PIO::LastGameType = Game;
    rows.ResetAll();
    btnRoomId->SetText({});
    if (StaticObject::HasLoading(Game) && !forceRefresh)
        return UpdateItems();

    const auto onLoaded = [this] {
        // Set on success only, so after a failed or cancelled load the next refresh asks again.
        StaticObject::SetHasLoading(Game, true);
        EndRefresh();
    };
    const auto onFailed = [this](const QString&, int) { EndRefresh(); };
    SetLoading(true);
    PIO::Catalogue().UpdateRoomList(Game, refresh.Guard(Guard(onLoaded)), refresh.Guard(Guard(onFailed)));
}

void LobbyQiuQiu::EndRefresh() {
    // Comes first so that an answer arriving after a cancel cannot end the refresh a second time
    // and add the rows again.
    refresh.DropAll();
    UpdateItems();
    SetLoading(false);
}

void LobbyQiuQiu::SetLoading(bool isLoading) {
    isChanging = isLoading;
    loadingProgress->SetActive(isLoading);
    for (Widget* control :
         std::initializer_list<Widget*>{tabs[0], tabs[1], tabs[2], hideEmptyToggle, hideFullToggle,
                                        buttonRefresh, buttonJoinRoom, buttonPlayNow})
        control->SetInteractable(!isLoading);
}

// Only adds rows, and relies on RefreshList having emptied the pool. It sorts a copy of the list
// by level, then by room id within a level.
void LobbyQiuQiu::UpdateItems() {
    backend::RoomList rooms = StaticObject::GetBaseRoom(Game);
    std::ranges::sort(rooms, {}, [](const RoomPtr& room) { return std::tie(room->level, room->roomid); });
    const QString status = EnumName(ShownStatus());
    for (const RoomPtr& room : rooms) {
        if (room->status != status || !PassesFilters(*room))
            continue;
        RoomItem& row = rows.GetPooledItem(scrollRect->content);
        row.SetActive(true);
        row.SetValue(room);
        toggleGroupRoom->Init(row);
        // Selects the first row listed; once it is on, the group has an active toggle and later
        // rows are left alone.
        if (!toggleGroupRoom->Active())
            row.SetOn(true);
    }
    scrollRect->ScrollToTop();
}

// On the Premium tab, a player with the gp login type gets the premium information instead of
// either way to a seat.
void LobbyQiuQiu::GetRoom(bool random) {
    const bool playGames = User::Instance && User::Instance->loginType == EnumLoginType::gp;
    if (playGames && ShownStatus() == EnumRoomStatus::Premium)
        PopupManager::Get<shop::PopupPremium>().Show(shop::PopupPremium::Info);
    else if (random)
        PlayNow();
    else
        JoinSelected();
}

void LobbyQiuQiu::PlayNow() {
    PopupManager::EPopupDialog().OKCancel("Confirm004", "Confirmation", {}, [] {
        StaticObject::GetMeRoom(Game, PlayerLevel(), [](const QString&, int) {
            PopupManager::EPopupDialog().OKDialog("Alert053", "Information");
        });
    });
}

void LobbyQiuQiu::JoinSelected() {
    const RoomPtr room = SelectedRoom();
    // Holds its own copy of the room pointer, so a selection that changes while a prompt is open
    // does not change which room is joined.
    const auto join = [room] { StaticObject::JoinRoom(room); };
    if (!room)
        PopupManager::EPopupDialog().OKDialog("Alert003", "Information");
    else if (room->IsPremiumRoom())
        ConfirmPremiumRoom(join);
    else
        ConfirmRoom(room->IsVipRoom(), room->level, join);
}

// A tab's position is the number of its status, so the order of tabs must match the enum. With no
// tab on, the index lies past the last tab, and a number that names no status becomes Free.
EnumRoomStatus LobbyQiuQiu::ShownStatus() const {
    const auto on = std::ranges::find_if(tabs, &Toggle::IsOn);
    return EnumFromInt<EnumRoomStatus>(int(on - tabs.begin())).value_or(EnumRoomStatus::Free);
}

RoomPtr LobbyQiuQiu::SelectedRoom() const {
    // With nothing selected the cast yields null, and the caller gets a null room.
    const auto* row = dynamic_cast<RoomItem*>(toggleGroupRoom->Active());
    return row ? row->room : nullptr;
}

} // namespace lobby
