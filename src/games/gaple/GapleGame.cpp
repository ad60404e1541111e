// What Gaple adds to the app, all of it registered from here.

#include "games/gaple/GapleController.h"

namespace games {

void gaple::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<GapleController>(EnumName(EnumScene::SceneGaple));
    TableScene::Add(
        {.scene = EnumScene::SceneGaple, .game = EnumGameType::Gaple, .seatStep = 2, .sideRoomInfo = true});
}

} // namespace games
