// What ties a table to the chat, the friends, the profiles and the side game.

#include "games/table/TableSocial.h"

#include "games/table/TableNotices.h"
#include "protocol/tables/Common.h"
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

namespace wire = protocol::common;

// The three panels are made first, because the handlers registered below reach PopupChatMobile and
// PanelSocial through their Instance. Messages of a game's own entry and leaving are not bound
// here: the table adds those through OnEntered, NoteEntry and NoteLeaving.
void TableSocial::Build() {
    Instantiate<TopChat>(node);
    Instantiate<PopupChatMobile>(node);
    Instantiate<PanelSocial>(node);
    seats->onProfileTapped.Set(this, [this](int sit) { ShowPlayerMenu(sit); });
    GameProfile::Get().btnProfile->onClick.Set(this, PopupProfile::ShowOwn);

    room->On(wire::Chat, [](const Message& m) {
        const Fields f(wire::Chat, m);
        PopupChatMobile::Instance->AddChat(f.String("name"), f.String("text"));
    });
    room->On(wire::AdminChat, [this](const Message& m) {
        const Fields f(wire::AdminChat, m);
        // An admin message is dropped unless this is a phone and the text field is present. One
        // that passes goes both to the table's notices and into the chat.
        if (!PIO::isMobile || !f.Has("text"))
            return;
        const QString text = f.String("text");
        TableNotices::HandleDrone(text);
        PopupChatMobile::Instance->AddAdminChat(text, "Admin");
    });
    room->On(wire::Presence, [this](const Message& m) {
        const Fields f(wire::Presence, m);
        // The braces fill PlayerData by position, so their order has to stay tableId, firstname,
        // conId, avatar, as NoteEntry spells out by name.
        SetOnline(f.Bool("online"), {f.Int("id"), f.String("name"), f.String("conId"), f.Int("avatar")});
    });
    room->On(wire::Friend, [this](const Message& m) { HandleFriend(m); });
    room->On(wire::Statistics, [](const Message& m) {
        // Figures that arrive while the room popup is closed are discarded, not stored for its
        // next opening.
        if (PopupManager::IsShowing<PopupRoomInfo>())
            PopupRoomInfo::Instance->ReceiveRoomMessage(m);
    });
}

void TableSocial::ShowPlayerMenu(int sit) {
    const Player& seat = seats->Seat(sit);
    PopupManager::Get<PopupPlayer>().Show(seats->Place(sit).Position(),
                                          {sit, seat.ConId(), seat.FName(), seat.LevelText(),
                                           seat.playerImage->CurAvatar(), seat.playerImage->GetSprite()});
}

// Without a current room there is nothing to describe, and the call does nothing.
void TableSocial::ShowRoomInfo() {
    if (PIO::currentRoom)
        PopupManager::Get<PopupRoomInfo>().Show(PIO::currentRoom, seats->GetPlayerIds());
}

void TableSocial::ShowChatTicker(bool visible) {
    TopChat::Instance->ShowHideChat(visible);
}

void TableSocial::ReloadFriends() {
    if (User::Instance)
        PanelSocial::Instance->panelFriend->LoadFriends(User::Instance->FriendDataChanged);
}

// The room names everybody present to one who joins, but not those who left in the meantime.
void TableSocial::ForgetMembers() {
    // Call this before the names of a new join come in; run afterwards, it would wipe the members
    // just listed.
    PopupChatMobile::Instance->ClearUsers();
}

void TableSocial::ListPresent(bool present, const PlayerData& member) {
    // Off the phone neither branch runs, so the list stays untouched whether the member comes or
    // goes.
    if (PIO::isMobile && present)
        PopupChatMobile::Instance->AddUser(member.tableId, member.firstname, member.avatar, member.conId);
    else if (PIO::isMobile)
        PopupChatMobile::Instance->RemoveUser(member.tableId);
}

// Works in two steps: the chat's list is updated for whoever comes or goes, then the friends'
// panel, but only if the member's conId is found among the user's friends.
void TableSocial::SetOnline(bool online, const PlayerData& member) {
    ListPresent(online, member);
    // The first step has already run, so the chat's list is right even before a user or a room is
    // known. The friend's record needs both, as it stores the region and the room id.
    if (!User::Instance || !PIO::currentRoom)
        return;
    std::vector<Friend>& friends = User::Instance->friends;
    if (const auto known = std::ranges::find(friends, member.conId, &Friend::conid); known != friends.end()) {
        // `known` points into the user's own list, so the stored friend itself changes before its
        // item in the panel is redrawn from it.
        known->SetOnline(online, PIO::currentRoom->region, PIO::currentRoom->roomid, member.firstname,
                         member.avatar);
        PanelSocial::Instance->panelFriend->UpdateFriendItem(*known);
    }
}

void TableSocial::OnEntered(const protocol::MessageSpec& spec) {
    // The handler keeps `spec` by reference, so the specification has to live as long as the
    // handler stays registered; a temporary would not do.
    room->On(spec, [this, &spec](const Message& m) { NoteEntry(spec, m); });
}

void TableSocial::NoteEntry(const protocol::MessageSpec& spec, const Message& m) {
    const Fields entry(spec, m);
    SetOnline(true, {.tableId = entry.Int("id"),
                     .firstname = entry.String("name"),
                     .conId = entry.String("conId"),
                     .avatar = entry.Int("avatar")});
}

// A leaving message gives no name or avatar, so those two fields keep their defaults. The tableId
// is enough to take the member off the chat's list, and the conId to find the friend.
void TableSocial::NoteLeaving(const protocol::MessageSpec& spec, const Message& m) {
    const Fields left(spec, m);
    SetOnline(false, {.tableId = left.Int("id"), .conId = left.String("conId")});
}

// Handles three cases by the message's form: a request (0), an answer (1), and any other form,
// which is a failure with a reason and a code. The first two share the status check; only a
// request goes on to the seats and the envelope.
void TableSocial::HandleFriend(const Message& m) {
    constexpr int Request = 0, Answer = 1;
    const Fields f(wire::Friend, m);
    if (f.Form() != Request && f.Form() != Answer)
        return PopupManager::Get<PopupSend>().HandleRequestFailed(f.String("reason"), f.Int("code"));
    // An unknown number gives no status and is refused. So are form 0 with a status other than
    // pending and form 1 with pending, since the comparison asks that both sides be true or both
    // false.
    const auto status = EnumFromInt<EnumFriendStatus>(f.Int("status"));
    // A request is pending until it is answered.
    if (!status || (*status == EnumFriendStatus::pending) != (f.Form() == Request))
        throw MalformedMessage("a friend's status is out of range");
    const QString requesterId = f.String("sender");
    const QString targetId = f.String("receiver");
    if (f.Form() == Answer)
        return PanelSocial::Instance->panelFriend->FriendRequestSuccess(*status, requesterId,
                                                                        f.String("sender's name"), targetId);

    // The seats and the entries are read only now, after failures and answers have returned,
    // because they are needed for a request alone.
    const int from = f.Int("sender's seat");
    const int to = f.Int("receiver's seat");
    const Friend target(targetId, f.String("receiver's entry"));
    const Friend requester(requesterId, f.String("sender's entry"));
    // Each side is shown the other one: the sender gets the target, the receiver gets the
    // requester. Anyone else at the table gets no popup and sees only the envelope fly.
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

void TableSocial::OnMiniGame() {
    // The result is not used: the controller is fetched here ahead of both handlers, which then
    // reach it through Get for each message.
    MiniGameController::Get();
    room->On(wire::MiniGameTiles, [](const Message& m) { MiniGameController::Get().ReceiveCards(m); });
    room->On(wire::MiniGame, [](const Message& m) { MiniGameController::Get().ReceiveGameResult(m); });
}

void TableSocial::OfferMiniGame(bool offered) {
    // Instance is tested instead of calling Get, so that withdrawing the offer does nothing to a
    // side game that was never set up. Offering it again shows the button but does not open the
    // game.
    if (!offered && MiniGameController::Instance)
        MiniGameController::Instance->HideMiniCeme(false);
    PanelSocial::Instance->ShowHideButtonMiniGame(offered);
}

void TableSocial::StartCountDownMiniGame(double seconds) {
    PanelSocial::Instance->StartCountDownMiniGame(seconds);
}

} // namespace games
