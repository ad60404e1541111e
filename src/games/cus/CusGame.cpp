// What Cus adds to the app, all of it registered from here.

#include "games/cus/CusController.h"

namespace games::cus {

void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<CusController>(EnumName(EnumScene::SceneCus));
    TableScene::Add({.scene = EnumScene::SceneCus,
                     .game = EnumGameType::Cus,
                     .highestSeat = 4,
                     .sideRoomInfo = true,
                     .sideRules = true,
                     .barRoomInfo = false});
}

} // namespace games::cus
