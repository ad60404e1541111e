#pragma once

// The table rooms of every game: numbered on the device at the first sign-in, then merged with what the game
// service lists. A room comes into being on the service when somebody first joins it.

#include "app/model/Room.h"
#include "app/util/Generic.h"
#include "platform/net/GameService.h"

#include <map>

namespace backend {

using RoomList = std::vector<app::RoomPtr>;

class RoomCatalogue {
public:
    // Loads the defaults of each level, once.
    void LoadRoomObjects(app::OnCallback onSuccess, app::OnFailed onFailed);
    // In level order.
    void SetRoomObjects(std::vector<app::RoomObject> objects);
    // Numbers the rooms, once. A level that has no defaults gets no rooms.
    void CreateRoomKeys();

    RoomList& GetBaseRoom(app::EnumGameType game) { return baseRooms[game]; }

    // Fetches the service's list of that game and merges it.
    void UpdateRoomList(app::EnumGameType game, app::OnCallback onSuccess, app::OnFailed onFailed = {});
    // Updates known rooms, takes in unknown ones, opens an empty room on each level where all are taken,
    // and sorts by level. False when the empty rooms cannot be worked out; what was merged stays.
    bool Merge(app::EnumGameType game, const std::vector<platform::RoomInfo>& listed);

private:
    bool HasLevel(int level) const { return level >= 0 && level < std::ssize(baseRoomObjects); }
    app::RoomPtr WithDefaults(app::Room room) const;
    app::RoomPtr FromListing(const platform::RoomInfo& listed) const;

    std::vector<app::RoomObject> baseRoomObjects;
    std::map<app::EnumGameType, RoomList> baseRooms;
    bool roomObjectLoaded = false;
    bool roomKeysCreated = false;
};

} // namespace backend
