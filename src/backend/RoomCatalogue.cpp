#include "backend/RoomCatalogue.h"

#include "app/config/App.h"
#include "app/model/GameFacts.h"
#include "app/model/Levels.h"
#include "backend/Failure.h"
#include "backend/RoomNumbering.h"

namespace backend {
namespace {

using namespace app;

constexpr int MaxRoomObjects = 50;
constexpr int MaxListedRooms = 500;

RoomObject ReadRoomObject(const protocol::DatabaseObject& record) {
    RoomObject object{.Code = record.Key(),
                      .Status = record.GetString("Status"),
                      .Level = record.GetString("Level", "0"),
                      .ExpMax = record.GetDouble("ExpMax"),
                      .BuyQiuQiuP = record.GetDouble("BuyQiuQiuP")};
    for (const EnumGameType game : Games::All())
        object.Buy[game] = record.GetDouble("Buy" + Games::NameOf(game));
    return object;
}

void UpdateRoomData(Room& room, const platform::TextMap& data) {
    room.users = data.Get("Users");
    // An unreadable count is taken as nobody, so that one odd room cannot spoil a lobby.
    room.online = QString::number(data.Get("Online").toInt());
    room.guest = data.Get("Guest");
    room.six = data.Get("Six");
    room.twin = data.Get("Twin");
    room.small = data.Get("Small");
    room.big = data.Get("Big");
    room.doubles = data.Get("Double");
    room.betrule = data.Get("Rule");
    room.totalplayer = data.Get("TotalPlayer").toInt();
    room.totalround = data.Get("TotalRound").toInt();
    room.high = data.Get("HighPot").toDouble();
}

RoomPtr FindRoom(const RoomList& rooms, const QString& id) {
    const auto found = std::ranges::find(rooms, id, &Room::roomid);
    return found == rooms.end() ? nullptr : *found;
}

// The last room of the shortest run of one region, in id order, so that the regions grow evenly.
RoomPtr GetLastRoom(RoomList ofLevel) {
    std::ranges::sort(ofLevel, {}, &Room::roomid);
    std::vector<RoomList> runs;
    for (const RoomPtr& room : ofLevel) {
        if (runs.empty() || runs.back().back()->region != room->region)
            runs.emplace_back();
        runs.back().push_back(room);
    }
    return std::ranges::min_element(runs, {}, &RoomList::size)->back();
}

// Empty when the last room's id is no number.
std::optional<Room> RoomAfter(const Room& last, const RoomList& rooms) {
    bool numbered = false;
    qint64 number = last.roomid.toInt(&numbered);
    if (!numbered)
        return std::nullopt;
    while (FindRoom(rooms, QString::number(number)))
        ++number;
    return Room{.roomid = QString::number(number),
                .game = last.game,
                .ver = last.ver,
                .status = last.status,
                .region = last.region,
                .level = last.level,
                .max = last.max,
                .betrule = last.IsPremiumRoom() ? last.betrule : QString()};
}

// Each level keeps an empty room for chips and, where it has such rooms, one for golds.
std::optional<Room> EmptyRoomNeeded(const RoomList& rooms, int level, bool premium) {
    RoomList alike = rooms;
    std::erase_if(
        alike, [=](const RoomPtr& room) { return room->level != level || room->IsPremiumRoom() != premium; });
    if (alike.empty() ||
        std::ranges::any_of(alike, [](const RoomPtr& room) { return room->online.toInt() <= 0; }))
        return std::nullopt;
    return RoomAfter(*GetLastRoom(alike), rooms);
}

} // namespace

void RoomCatalogue::LoadRoomObjects(OnCallback onSuccess, OnFailed onFailed) {
    if (roomObjectLoaded)
        return core::Call(onSuccess);
    if (!RequireClient(onFailed))
        return;
    const auto onLoaded = [this, onSuccess](const platform::PlayerDatabase::Records& records) {
        std::vector<RoomObject> objects;
        std::ranges::transform(records, std::back_inserter(objects), ReadRoomObject);
        SetRoomObjects(std::move(objects));
        core::Call(onSuccess);
    };
    PIO::client->GetDatabase().LoadRange(protocol::table::RoomObjects, "ByActive", true, MaxRoomObjects,
                                         {PIO::Session(), onLoaded, LogAndFail(onFailed)});
}

void RoomCatalogue::SetRoomObjects(std::vector<RoomObject> objects) {
    baseRoomObjects = std::move(objects);
    roomObjectLoaded = true;
    std::vector<double> thresholds;
    std::ranges::transform(baseRoomObjects, std::back_inserter(thresholds), &RoomObject::ExpMax);
    Levels::SetLevelTable(std::move(thresholds));
}

void RoomCatalogue::CreateRoomKeys() {
    if (std::exchange(roomKeysCreated, true))
        return;
    baseRooms.clear();
    for (const EnumGameType game : EnumValues<EnumGameType>())
        for (const Room& room : NumberRooms(game, App::Config()))
            if (HasLevel(room.level))
                baseRooms[game].push_back(WithDefaults(room));
}

RoomPtr RoomCatalogue::WithDefaults(Room room) const {
    const RoomObject& defaults = baseRoomObjects.at(room.level);
    room.code = defaults.Code;
    room.type = defaults.Type;
    room.SetBuyIns(defaults);
    return std::make_shared<Room>(std::move(room));
}

RoomPtr RoomCatalogue::FromListing(const platform::RoomInfo& listed) const {
    const platform::TextMap& data = listed.roomData;
    bool readable = false;
    const int level = data.Get("Level").toInt(&readable);
    if (!readable || !HasLevel(level)) {
        core::LogError() << "Room data level not found in" << listed.id;
        return nullptr;
    }
    RoomPtr room = WithDefaults({.roomid = listed.id,
                                 .game = data.Get("Game"),
                                 .ver = listed.roomType,
                                 .status = data.Get("Status"),
                                 .region = data.Get("Region"),
                                 .level = level,
                                 .max = data.Get("Max").toInt()});
    room->code = data.Get("Code");
    room->type = data.Get("Type");
    return room;
}

void RoomCatalogue::UpdateRoomList(EnumGameType game, OnCallback onSuccess, OnFailed onFailed) {
    if (!RequireClient(onFailed))
        return;
    // QiuQiu rooms run under several room types.
    const QString roomType = game == EnumGameType::QiuQiu ? QString() : EnumName(game);
    const auto onListed = [this, game, onSuccess](const std::vector<platform::RoomInfo>& listed) {
        Merge(game, listed);
        core::Call(onSuccess);
    };
    PIO::client->GetMultiplayer().ListRooms(
        roomType, {{"Game", EnumName(game)}}, MaxListedRooms, 0,
        {PIO::Session(), onListed, LogAndFail(onFailed, "Unable to load room list")});
}

void RoomCatalogue::Merge(EnumGameType game, const std::vector<platform::RoomInfo>& listed) {
    RoomList& rooms = baseRooms[game];
    // A room that is not listed has closed. It keeps its records, but nobody is in it.
    for (const RoomPtr& room : rooms) {
        room->users.clear();
        room->online = room->guest = "0";
    }
    for (const platform::RoomInfo& info : listed) {
        RoomPtr room = FindRoom(rooms, info.id);
        if (!room && (room = FromListing(info)))
            rooms.push_back(room);
        if (room)
            UpdateRoomData(*room, info.roomData);
    }

    for (int level = 0; HasLevel(level); ++level)
        for (const bool premium : {false, true})
            if (const auto next = EmptyRoomNeeded(rooms, level, premium)) {
                rooms.push_back(WithDefaults(*next));
                core::Log() << "New empty room created" << next->roomid;
            }
    std::ranges::stable_sort(rooms, {}, &Room::level);
}

} // namespace backend
