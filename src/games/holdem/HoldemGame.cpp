// What Hold'em adds to the app, all of it registered from here.

#include "games/holdem/TexasController.h"

namespace games {

void holdem::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<TexasController>(EnumName(EnumScene::SceneTexas));
    TableScene::Add({.scene = EnumScene::SceneTexas, .game = EnumGameType::Texas, .highestSeat = 9});
}

} // namespace games
