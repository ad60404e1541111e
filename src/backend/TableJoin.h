#pragma once

// Joins PIO::currentRoom on the game service, once its table scene is up.

#include "app/model/Room.h"
#include "app/util/Generic.h"

namespace backend::TableJoin {

// On success PIO::gameConnection is open, and its messages wait until `onSuccess` has run. A failure's
// reason is the name of the service's error code. PIO::ResetConnection drops a join that is under way.
void CreateJoinRoom(bool visibleInListRoom, app::OnCallback onSuccess, app::OnFailed onFailed);

// The scene that the game gives its rooms of that status; none for a game that has added no facts.
std::optional<app::EnumScene> TargetScene(app::EnumGameType game, app::EnumRoomStatus status);

// Looks for a friend's room among those that are open on the service, whatever their game.
void JoinFriend(const QString& roomId, app::OnSuccess<app::RoomPtr> onRoomFounded,
                app::OnFailed onRoomNotFound);

} // namespace backend::TableJoin
