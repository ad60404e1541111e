/*
 * Turns the current room and the signed-in user into a join request for the game service and, once
 * it is accepted, publishes the open connection and the game type through PIO. CreateJoinRoom
 * reads PIO::currentRoom and User::Instance, so both must be set before it is called. JoinFriend
 * starts from a room id alone: it lists the rooms open on the service, merges those of the wanted
 * room's game into the catalogue and hands back the catalogue's entry, leaving the join itself to
 * its caller.
 */
#include "backend/TableJoin.h"

#include "app/config/App.h"
#include "app/model/GameFacts.h"
#include "app/model/User.h"
#include "app/util/Util.h"
#include "backend/Failure.h"
#include "backend/LeaderboardData.h"
#include "backend/RewardRoom.h"
#include "backend/RoomCatalogue.h"
#include "backend/StaticObject.h"
#include "core/Resources.h"
#include "platform/device/Settings.h"

namespace backend::TableJoin {
namespace {

using namespace app;
using platform::Settings;

constexpr int MaxRoomsOfAllGames = 1000;

// With usegamever on, a room goes out under its game's name, except that VIP and Premium QiuQiu
// rooms keep their own ver. So a plain QiuQiu room gives room.game and a VIP one room.ver; with
// the setting off, both give room.ver.
QString RoomType(const Room& room) {
    const bool special =
        room.GameType() == EnumGameType::QiuQiu && (room.IsVipRoom() || room.IsPremiumRoom());
    return App::Config().usegamever && !special ? room.game : room.ver;
}

// roomData describes the room and joinData the player. The "Game" entry is the one
// TakeIntoCatalogue reads back from listed rooms, so its key and its value must stay readable
// there. "Source" takes joinFromMenu as it stands at this moment, so that flag has to be set
// before the join starts.
platform::RoomRequest MakeRequest(const Room& room, const User& user, bool visible) {
    return {.roomId = room.roomid,
            .roomType = RoomType(room),
            .visible = visible,
            .roomData = {{"Code", room.code},
                         {"Region", room.region},
                         {"Status", room.status},
                         {"Game", room.game},
                         {"Ver", room.ver},
                         {"Info", room.info},
                         {"Type", room.type},
                         {"Level", ToText(room.level)},
                         {"Max", ToText(room.max)},
                         {"Rule", room.betrule},
                         {"Source", StaticObject::joinFromMenu ? "menu" : "lobby"}},
            .joinData = {{"fn", user.firstname.isEmpty() ? "NoName" : user.firstname},
                         {"ln", user.lastname},
                         {"em", user.email},
                         {"av", ToText(user.avatarIdx)},
                         {"vr", core::Version()}}};
}

void RememberJoin(const Room& room, const User& user) {
    // The join carried the names and avatar edited on this device, so the service has them now.
    Util::DeletePlayerPrefsStat(user.connectId, true);
    // The chips are kept per account, as the key ends in the connectId. The keys below are shared
    // by all accounts on the device and hold just the last room joined.
    Settings::SetString("chips" + user.connectId, ToText(user.chips));
    Settings::SetString("RoomId", room.roomid);
    Settings::SetString("Level", ToText(room.level));
    Settings::SetString("Game", room.game);
    Settings::SetString("Region", room.region);
}

// Refreshes the rooms of that room's game from a list of every game's. Null when the room is not listed.
RoomPtr TakeIntoCatalogue(const QString& roomId, std::vector<platform::RoomInfo> listed) {
    // Gives an empty optional when the entry's "Game" text names no known game.
    const auto gameOf = [](const platform::RoomInfo& info) {
        return EnumFromName<EnumGameType>(info.roomData.Get("Game"));
    };
    const auto wanted = std::ranges::find(listed, roomId, &platform::RoomInfo::id);
    const auto game = wanted == listed.end() ? std::nullopt : gameOf(*wanted);
    // Covers both a room that is not in the list and one whose game is unknown.
    if (!game)
        return nullptr;
    // Merge takes the rooms of a single game, so the others go first. An entry of an unknown game
    // compares unequal to the wanted one and is dropped too. This invalidates `wanted`, which is
    // why the game was read out before.
    std::erase_if(listed, [&](const platform::RoomInfo& info) { return gameOf(info) != game; });
    PIO::Catalogue().Merge(*game, listed);
    // Looked up again after the merge, so that the caller gets the Room object that the catalogue
    // holds and not a separate copy.
    const RoomList& rooms = PIO::Catalogue().GetBaseRoom(*game);
    const auto room = std::ranges::find(rooms, roomId, &Room::roomid);
    return room == rooms.end() ? nullptr : *room;
}

} // namespace

void CreateJoinRoom(bool visibleInListRoom, OnCallback onSuccess, OnFailed onFailed) {
    // The user and the room are held here and captured below, so the answer is handled for the
    // room that was asked for even if PIO::currentRoom has changed meanwhile.
    const core::Ref<User> user = User::Instance;
    const RoomPtr room = PIO::currentRoom;
    if (!user)
        return Fail(onFailed, "User is null");
    // Told as a failure, or the caller would wait under its overlay for an answer that never comes.
    if (!room) {
        core::LogError() << "current room is null";
        return Fail(onFailed);
    }
    if (!RequireClient(onFailed))
        return;
    // Comes after the checks, so a call that is turned down early leaves the reward connection as
    // it was.
    PIO::Rewards().DisconnectReward();

    // The connection and the game type are in place before onSuccess runs, so the caller can use
    // both from its callback.
    const auto onJoined = [room, user, onSuccess](std::shared_ptr<platform::Connection> connection) {
        PIO::LastGameType = room->GameType();
        PIO::gameConnection = std::move(connection);
        PIO::DisconnectOnPurpose = false;
        RememberJoin(*room, *user);
        PIO::Leaderboards().Reset();
        core::Call(onSuccess);
    };
    const auto onRefused = [onFailed](const platform::ServiceError& error) { Fail(onFailed, error.code); };
    core::Log() << "Joining room" << room->roomid;
    PIO::client->GetMultiplayer().CreateJoinRoom(MakeRequest(*room, *user, visibleInListRoom),
                                                 {PIO::BeginJoin(), user->Guard(onJoined), onRefused});
}

std::optional<EnumScene> TargetScene(EnumGameType game, EnumRoomStatus status) {
    const GameFacts* facts = Games::Of(game);
    // No table of another game: it would read this room's messages as its own.
    if (!facts)
        return std::nullopt;
    // A game without a premium scene of its own shows its Premium rooms in the ordinary scene. For
    // any other status premiumScene is not looked at.
    return status == EnumRoomStatus::Premium ? facts->premiumScene.value_or(facts->scene) : facts->scene;
}

void JoinFriend(const QString& roomId, OnSuccess<RoomPtr> onRoomFounded, OnFailed onRoomNotFound) {
    if (!RequireClient(onRoomNotFound))
        return;
    const auto onListed = [=](std::vector<platform::RoomInfo> listed) {
        if (const RoomPtr room = TakeIntoCatalogue(roomId, std::move(listed)))
            core::Call(onRoomFounded, room);
        else
            Fail(onRoomNotFound);
    };
    // The catalogue alone would miss a room opened since its last refresh, and offer one that has closed.
    PIO::client->GetMultiplayer().ListRooms({}, {}, MaxRoomsOfAllGames, 0,
                                            {PIO::Session(), onListed, LogAndFail(onRoomNotFound)});
}

} // namespace backend::TableJoin
