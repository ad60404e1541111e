// What Tile Guess adds to the app and the service, all of it from here. Its values are declared as the
// program starts, before either reads the lists; the app then registers it after its own games, and the
// service its room after its own.

#include "TileGuessGame.h"
#include "TileGuessMessages.h"
#include "TileGuessRoom.h"
#include "TileGuessTable.h"
#include "app/model/GameFacts.h"
#include "program/Games.h"
#include "protocol/TableNumbering.h"
#include "service/tables/TableRooms.h"

namespace tileguess {

namespace {

void DeclareValues() {
    protocol::AddGameType(core::ToInt(Game), "TileGuess",
                          {.firstNumber = 1, .lowerCode = 401, .upperCode = 402, .seats = 4});
    core::AddEnumValue<app::EnumScene>(core::ToInt(Scene), "SceneTileGuess");
}

void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<Table>(EnumName(Scene));
    TableScene::Add({.scene = Scene, .game = Game, .highestSeat = 4, .sideRoomInfo = true});
    app::Games::Add({.game = Game,
                     .scene = Scene,
                     .capacity = 4,
                     .limits =
                         [](const app::Room& room) {
                             const double base = room.BuyIn(Game);
                             return app::RoomLimits{.buyMin = base,
                                                    .buyMax = base * 4,
                                                    .betMin = base / 10,
                                                    .betMax = base / 10};
                         },
                     .tile = 9,
                     .tilePicture = "../tests/games/tileguess/TileGuessTile.svg"});
}

const bool registered =
    (DeclareValues(), program::AddGame(&RegisterGame), service::AddTableRooms(&RegisterRoom), true);

} // namespace

bool Registered() {
    return registered;
}

} // namespace tileguess
