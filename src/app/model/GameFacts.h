#pragma once

// What the lobbies, the room lists and a room's limits know of one game. Each game adds its own facts from
// its own folder as it registers, so that nothing shared lists the games.

#include "app/model/Room.h"

#include <optional>
#include <vector>

namespace app {

struct GameFacts {
    EnumGameType game{};
    // How the room lists and the stored room defaults ("Buy" + name) name it, and its configuration
    // ("room" + name in lower case + "levelcount"). The value's own name where empty.
    QString name;
    // The scene of its rooms, and of its premium rooms where they have one of their own.
    EnumScene scene{};
    std::optional<EnumScene> premiumScene;
    // How many players make one of its rooms full.
    int capacity = 7;
    // The limits that a room's buy-in bases give for it.
    RoomLimits (*limits)(const Room& room) = nullptr;
    // Where its tile lies in the menu's lobby: 0 is the large tile, then the grid beside it row by row. A
    // game with a negative place has no tile.
    int tile = -1;
    // The tile's picture; "games/" + name where empty.
    QString tilePicture;
};

namespace Games {

// Facts for a game that has some already replace them. The configuration reads the game's room counts from
// then on.
void Add(GameFacts facts);
// Null for a game that has added none.
const GameFacts* Of(EnumGameType game);
// Letter case does not matter.
std::optional<EnumGameType> Named(const QString& name);
// The games that have added their facts, in the order of their values.
std::vector<EnumGameType> All();
// The name of a game that has added none is its value's own.
QString NameOf(EnumGameType game);
// The games that have a tile in the lobby, in the order of their places.
std::vector<const GameFacts*> Tiles();

} // namespace Games

} // namespace app
