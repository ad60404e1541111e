// What ties a table to the chat, the friends, the profiles and the side game.

#include "games/table/TableController.h"
#include "table/miniceme/MiniGameController.h"
#include "table/objects/scenery/Carriers.h"
#include "table/objects/seats/GameProfile.h"
#include "table/popups/social/chat/PopupChatMobile.h"
#include "table/popups/social/chat/TopChat.h"
#include "table/popups/social/friends/PanelSocial.h"
#include "table/popups/social/friends/PopupPlayer.h"
#include "table/popups/social/friends/PopupSend.h"
#include "table/popups/social/profile/PopupProfile.h"
#include "table/popups/social/room/PopupRoomInfo.h"

namespace games {

void TableController::BuildSocial() {
    Instantiate<TopChat>(node);
    Instantiate<PopupChatMobile>(node);
    Instantiate<PanelSocial>(node);
    seats->onProfileTapped.Set(this, [this](int sit) { ShowPlayerMenu(sit); });
    GameProfile::Get().btnProfile->onClick.Set(this, PopupProfile::ShowOwn);

    room->On("cht",
             [](const Message& m) { PopupChatMobile::Instance->AddChat(m.GetString(0), m.GetString(1)); });
    room->On("adminfo", [this](const Message& m) {
        if (!PIO::isMobile || m.Count() == 0)
            return;
        HandleDrone(m.GetString(0));
        PopupChatMobile::Instance->AddAdminChat(m.GetString(0), "Admin");
    });
    room->On("usr", [this](const Message& m) {
        SetOnline(m.GetBool(0), {m.GetInt(1), m.GetString(2), m.GetString(3), m.GetInt(4)});
    });
    room->On("fren", [this](const Message& m) { HandleFriend(m); });
    room->On("room", [](const Message& m) {
        if (PopupManager::IsShowing<PopupRoomInfo>())
            PopupRoomInfo::Instance->ReceiveRoomMessage(m);
    });
}

void TableController::ShowPlayerMenu(int sit) {
    const Player& seat = seats->Seat(sit);
    PopupManager::Get<PopupPlayer>().Show(seats->Place(sit).Position(),
                                          {sit, seat.ConId(), seat.FName(), seat.LevelText(),
                                           seat.playerImage->CurAvatar(), seat.playerImage->GetSprite()});
}

void TableController::ShowRoomInfo() {
    if (PIO::currentRoom)
        PopupManager::Get<PopupRoomInfo>().Show(PIO::currentRoom, GetPlayerIds());
}

void TableController::ShowChatTicker(bool visible) {
    TopChat::Instance->ShowHideChat(visible);
}

void TableController::ReloadFriends() {
    if (User::Instance)
        PanelSocial::Instance->panelFriend->LoadFriends(User::Instance->FriendDataChanged);
}

// The room names everybody present to one who joins, but not those who left in the meantime.
void TableController::ForgetMembers() {
    PopupChatMobile::Instance->ClearUsers();
}

void TableController::SetOnline(bool online, const PlayerData& member) {
    if (PIO::isMobile && online)
        PopupChatMobile::Instance->AddUser(member.tableId, member.firstname, member.avatar, member.conId);
    else if (PIO::isMobile)
        PopupChatMobile::Instance->RemoveUser(member.tableId);
    if (!User::Instance || !PIO::currentRoom)
        return;
    std::vector<Friend>& friends = User::Instance->friends;
    if (const auto known = std::ranges::find(friends, member.conId, &Friend::conid); known != friends.end()) {
        known->SetOnline(online, PIO::currentRoom->region, PIO::currentRoom->roomid, member.firstname,
                         member.avatar);
        PanelSocial::Instance->panelFriend->UpdateFriendItem(*known);
    }
}

void TableController::HandleFriend(const Message& m) {
    if (!m.GetBool(0))
        return PopupManager::Get<PopupSend>().HandleRequestFailed(m.GetString(1), m.GetInt(2));
    const auto status = ReadEnum<EnumFriendStatus>(m, 1);
    const QString requesterId = m.GetString(2);
    const QString targetId = m.GetString(3);
    if (status != EnumFriendStatus::pending)
        return PanelSocial::Instance->panelFriend->FriendRequestSuccess(status, requesterId, m.GetString(4),
                                                                        targetId);

    const int from = m.GetInt(4);
    const int to = m.GetInt(5);
    const Friend target(targetId, m.GetString(6));
    const Friend requester(requesterId, m.GetString(7));
    if (IsUser(requesterId))
        PopupManager::Get<PopupSend>().HandleRequestSender(target);
    else if (IsUser(targetId))
        PopupManager::Get<PopupSend>().HandleRequestReceiver(requester);
    // A spectator has no place, and writes from the middle of the table.
    const auto positionOf = [this](int place) {
        return seats->IsPlace(place) ? seats->Place(place).Position() : Vec3();
    };
    EnvelopeSign::Get().MoveToTarget(positionOf(from), positionOf(to));
}

void TableController::OnMiniGame() {
    MiniGameController::Get();
    room->On("mcrd", [](const Message& m) { MiniGameController::Get().ReceiveCards(m); });
    room->On("ceme", [](const Message& m) { MiniGameController::Get().ReceiveGameResult(m); });
}

void TableController::OfferMiniGame(bool offered) {
    if (!offered && MiniGameController::Instance)
        MiniGameController::Instance->HideMiniCeme(false);
    PanelSocial::Instance->ShowHideButtonMiniGame(offered);
}

void TableController::StartCountDownMiniGame(double seconds) {
    PanelSocial::Instance->StartCountDownMiniGame(seconds);
}

} // namespace games
