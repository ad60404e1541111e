/*
 * Holds the open rooms by id and makes, finds, lists and destroys them. A join takes two steps:
 * Prepare returns a room that accepts the player, making one if needed, and Admit then hands it
 * the connection. PublishPlace writes the table a player is at into their stored record, and
 * Destroy returns stakes after the room is gone.
 */
#include "service/rooms/Rooms.h"

#include "protocol/Secrets.h"
#include "service/Context.h"

namespace service {
namespace {

constexpr int GeneratedIdDigits = 24;
constexpr int MaxIdLength = 50;
constexpr int MaxDataEntries = 32;
constexpr int MaxDataLength = 200;

void RequireModest(const RoomSetup& setup) {
    const auto isLong = [](const auto& entry) {
        return entry.first.size() + entry.second.size() > MaxDataLength;
    };
    // A data entry is measured as key and value together: a key of 10 characters leaves 190 for
    // the value.
    if (setup.id.size() > MaxIdLength || setup.data.size() > MaxDataEntries ||
        std::ranges::any_of(setup.data, isLong))
        throw Refused(protocol::error::InvalidArgument, "The room's id or data is too long");
}

} // namespace

Rooms::~Rooms() {
    // Destroy takes the entry out of the map, which ends the loop, and gives back stakes, which
    // clearing the map would not.
    while (!open.empty())
        Destroy(*open.begin()->second);
}

Room* Rooms::Find(const QString& id) const {
    const auto found = open.find(id);
    return found != open.end() ? found->second.get() : nullptr;
}

std::vector<const Room*> Rooms::List(const QString& type, const TextMap& criteria) const {
    std::vector<const Room*> list;
    for (const auto& [id, room] : open) {
        const auto matches = [&data = room->Data()](const auto& wanted) {
            return data.Get(wanted.first) == wanted.second;
        };
        if (room->Visible() && (type.isEmpty() || room->Type() == type) &&
            std::ranges::all_of(criteria, matches))
            list.push_back(room.get());
    }
    return list;
}

Room* Rooms::TableOf(const QString& player) const {
    // Goes by the published record, whereas TablesOf looks at the members. The result is null when
    // the recorded room is not open here.
    return Find(context.records.LoadOrNew(protocol::table::OnlineObjects, player).GetString("roomid"));
}

std::vector<Room*> Rooms::Tables() const {
    std::vector<Room*> tables;
    for (const auto& [id, room] : open)
        if (room->IsTable())
            tables.push_back(room.get());
    return tables;
}

std::vector<Room*> Rooms::TablesOf(const QString& player) const {
    std::vector<Room*> tables = Tables();
    std::erase_if(tables, [&](const Room* room) { return !room->FindMember(player); });
    return tables;
}

Room& Rooms::Prepare(RoomSetup setup, const QString& player, const TextMap& joinData) {
    RequireModest(setup);
    context.accounts.RequireNotSuspended(player);
    const auto factory = factories.find(setup.type);
    if (factory == factories.end())
        throw Refused(protocol::error::UnknownRoomType, "This server has no such game");
    // A reserved id and its type go only together; either one with something else is refused. This
    // comes before an id is generated, so a reserved type with no id is refused too.
    for (const auto& [id, type] : reserved)
        if ((setup.id == id) != (setup.type == type))
            throw Refused(protocol::error::InvalidArgument, "This room cannot be of this type");
    if (setup.id.isEmpty())
        setup.id = protocol::RandomHex(GeneratedIdDigits);
    context.accounts.AdoptAppearance(player, joinData);

    // A closed room still waits for its posted destruction; a join at that moment gets a fresh
    // room under the same id.
    if (Room* room = Find(setup.id); room && room->closed)
        Destroy(*room);
    Room* room = Find(setup.id);
    if (!room) {
        std::unique_ptr<Room> made = factory->second(std::move(setup));
        // The room enters the map only after this check, so a refused first join leaves none
        // behind.
        made->CheckJoin(player);
        room = made.get();
        open.emplace(room->Id(), std::move(made));
        return *room;
    }
    // The service may not have noticed yet that the player's earlier connection is dead.
    if (Member* earlier = room->FindMember(player))
        room->Run([&] { room->Remove(*earlier); });
    // Asked after the earlier connection is gone, so that it does not count against the player.
    room->CheckJoin(player);
    return *room;
}

void Rooms::Admit(Room& room, const QString& player, std::unique_ptr<protocol::Link> link) {
    room.Admit(context.accounts.Identify(player), std::move(link));
}

void Rooms::PublishPlace(const QString& player, const Room* entered) {
    const Room* table = entered;
    // A player who leaves one table may still sit at another, which is then published instead.
    if (const auto others = entered ? std::vector<Room*>() : TablesOf(player); !others.empty())
        table = others.front();

    const Identity identity = context.accounts.Identify(player);
    context.records.Put(protocol::table::OnlineObjects, player,
                        {{"roomid", table ? table->Id() : QString()},
                         {"region", table ? table->Data().Get("Region") : QString()},
                         {"firstname", identity.firstname},
                         {"level", LevelName(context.accounts.Level(player))},
                         {"avatar", identity.avatar}});
}

void Rooms::Destroy(Room& room) {
    // Copied, since the id is needed after the room is destroyed.
    const QString id = room.Id();
    QStringList players;
    if (room.IsTable())
        for (const Member* member : room.Members())
            players << member->connectId;
    // Taken out first, so that a destructor that looks at the open rooms finds them whole.
    open.extract(id).mapped().reset();
    try {
        context.stakes.ReturnRoom(id);
        for (const QString& player : players)
            PublishPlace(player, nullptr);
    } catch (const std::exception& error) {
        qWarning() << "Room" << id << "keeps its stakes until the next start:" << error.what();
    }
}

} // namespace service
