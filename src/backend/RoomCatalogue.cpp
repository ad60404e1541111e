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
    room.online = data.Get("Online");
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

constexpr int Regions = 5;
constexpr int LevelCount = 10;

// The last room of the shortest run of one region of the level, in id order, so that the regions grow evenly;
// the list itself is left in id order. Null when the level has no room, and failed when its rooms change
// region more often than there are regions.
std::optional<RoomPtr> GetLastRoom(RoomList& rooms, int level) {
    std::ranges::sort(rooms, {}, &Room::roomid);
    std::vector<RoomList> runs;
    for (const RoomPtr& room : rooms) {
        if (room->level != level)
            continue;
        if (runs.empty() || runs.back().back()->region != room->region)
            runs.emplace_back();
        runs.back().push_back(room);
    }
    if (runs.size() > Regions)
        return std::nullopt;
    if (runs.empty())
        return RoomPtr();
    std::ranges::stable_sort(runs, {}, &RoomList::size);
    return runs.front().back();
}

// The room after `last`, with its place, seats and terms.
Room RoomAfter(const Room& last, qint64 number) {
    return {.roomid = QString::number(number),
            .game = last.game,
            .ver = last.ver,
            .status = last.status,
            .code = last.code,
            .type = last.type,
            .region = last.region,
            .level = last.level,
            .max = last.max,
            .buyIns = last.buyIns,
            .buyqiuqiup = last.buyqiuqiup,
            .betrule = last.status.toUpper() == "PREMIUM" ? last.betrule : QString()};
}

// Opens an empty room on each level whose rooms are all taken, up to the first level with no room. Fails when
// a count of players is no 16-bit whole number, a room's number no whole number, or when one level's regions
// cannot be told apart.
bool AddEmptyRoomIfNeeded(RoomList& rooms) {
    std::vector<int> occupied(LevelCount), counted(LevelCount);
    for (const RoomPtr& room : rooms) {
        bool readable = false;
        const int online = room->online.toShort(&readable);
        if (!readable)
            return false;
        if (room->level < 0 || room->level >= LevelCount)
            continue;
        ++counted[room->level];
        occupied[room->level] += online > 0;
    }
    for (int level = 0; level < LevelCount; ++level) {
        if (occupied[level] < counted[level])
            continue;
        const std::optional<RoomPtr> last = GetLastRoom(rooms, level);
        if (!last)
            return false;
        if (!*last)
            break;
        bool numbered = false;
        qint64 number = (*last)->roomid.toInt(&numbered) + 1;
        if (!numbered)
            return false;
        while (FindRoom(rooms, QString::number(number)))
            ++number;
        rooms.push_back(std::make_shared<Room>(RoomAfter(**last, number)));
        core::Log() << "New empty room created" << rooms.back()->roomid;
        ++counted[level];
    }
    return true;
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
    // The levels follow the loaded thresholds even when a level was read before: fixed at that first read,
    // the built-in table would give every player the wrong level for the rest of the run.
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
                                 // Its seats, which a table needs to tell a seat from a guest's place: with
                                 // none, every seat would be taken for a guest's.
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
    const auto onListed = [this, game, onSuccess, onFailed](const std::vector<platform::RoomInfo>& listed) {
        if (!Merge(game, listed)) {
            core::LogError() << "Unable to open the empty rooms of" << EnumName(game);
            return Fail(onFailed, "Unable to load room list");
        }
        core::Call(onSuccess);
    };
    PIO::client->GetMultiplayer().ListRooms(
        roomType, {{"Game", EnumName(game)}}, MaxListedRooms, 0,
        {PIO::Session(), onListed, LogAndFail(onFailed, "Unable to load room list")});
}

bool RoomCatalogue::Merge(EnumGameType game, const std::vector<platform::RoomInfo>& listed) {
    RoomList& rooms = baseRooms[game];
    // A room that is not listed has closed. It keeps its records, but nobody is in it: with its last count it
    // would go on showing players who have left, and count as taken, so that each refresh opened another
    // empty room beside it.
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

    if (!AddEmptyRoomIfNeeded(rooms))
        return false;
    std::ranges::stable_sort(rooms, {}, &Room::level);
    return true;
}

} // namespace backend
