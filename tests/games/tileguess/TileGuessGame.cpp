// What Tile Guess adds to the app and the service, all of it from here. Its values and its texts are declared
// as the program starts, before either reads the lists; the app then registers it after its own games, and
// the service its room after its own.

#include "TileGuessGame.h"
#include "TileGuessMessages.h"
#include "TileGuessRoom.h"
#include "TileGuessTable.h"
#include "app/localization/SingletonLanguange.h"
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

// Its name stays the same in every language, as on its tile.
void AddTexts() {
    using app::EnumLanguange, app::SingletonLanguange;
    SingletonLanguange::AddTexts(
        EnumLanguange::en, {{"LobbyAboutTileGuess",
                             "Your tile against the next one: guess whether the next has more pips or fewer, "
                             "and double your stake against the house."},
                            {"TileGuessName", "TILE GUESS"},
                            {"TileGuessRule", "More pips or fewer? Equal pips go to the house."},
                            {"TileGuessMore", "MORE"},
                            {"TileGuessFewer", "FEWER"},
                            {"TileGuessPips", "Your tile has {0} pips"}});
    SingletonLanguange::AddTexts(
        EnumLanguange::id,
        {{"LobbyAboutTileGuess",
          "Kartumu melawan kartu berikutnya: tebak apakah titiknya lebih banyak atau lebih "
          "sedikit, dan gandakan taruhanmu melawan bandar."},
         {"TileGuessName", "TILE GUESS"},
         {"TileGuessRule", "Lebih banyak atau lebih sedikit? Titik yang sama milik bandar."},
         {"TileGuessMore", "LEBIH"},
         {"TileGuessFewer", "KURANG"},
         {"TileGuessPips", "Kartumu punya {0} titik"}});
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

const bool registered = (DeclareValues(), AddTexts(), program::AddGame(&RegisterGame),
                         service::AddTableRooms(&RegisterRoom), true);

} // namespace

bool Registered() {
    return registered;
}

} // namespace tileguess
