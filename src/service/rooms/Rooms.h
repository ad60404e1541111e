#pragma once

// The room types that a service offers, the rooms that are open, and at which table each player is.

#include "service/rooms/Room.h"

#include <map>

namespace service {

class Rooms {
public:
    using Factory = std::function<std::unique_ptr<Room>(RoomSetup)>;

    explicit Rooms(Context& context) : context(context) {}
    ~Rooms();

    void Register(const QString& type, Factory factory) { factories[type] = std::move(factory); }
    template <class RoomClass>
    void Register(const QString& type) {
        Register(type, [](RoomSetup setup) { return std::make_unique<RoomClass>(std::move(setup)); });
    }

    // For a type that has one room: that id and that type are then accepted only together.
    void Reserve(const QString& id, const QString& type) { reserved[id] = type; }

    Room* Find(const QString& id) const;
    // The visible rooms whose data has the criteria's values, by id. An empty type stands for every type.
    std::vector<const Room*> List(const QString& type, const TextMap& criteria) const;
    // The table where a player is now, or null.
    Room* TableOf(const QString& player) const;
    // Every open table, listed or private.
    std::vector<Room*> Tables() const;
    // An app is at one table at a time, but nothing holds a client to that.
    std::vector<Room*> TablesOf(const QString& player) const;

    // Finds or makes the room, and has it check the player. Throws Refused.
    Room& Prepare(RoomSetup setup, const QString& player, const TextMap& joinData);
    // Hands the player's link to the room that Prepare gave.
    void Admit(Room& room, const QString& player, std::unique_ptr<protocol::Link> link);

private:
    friend class Room;

    void PublishPlace(const QString& player, const Room* entered);
    void Destroy(Room& room);

    Context& context;
    std::map<QString, Factory> factories;
    std::map<QString, QString> reserved;
    std::map<QString, std::unique_ptr<Room>> open;
};

} // namespace service
