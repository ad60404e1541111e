// What QiuQiu adds to the app, all of it registered from here.

#include "games/qiuqiu/QiuQiuController.h"

namespace games {

void qiuqiu::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<QiuQiuController>(EnumName(EnumScene::SceneQiuQiu));
    scenes.Register<QiuQiuController>(EnumName(EnumScene::SceneQiuQiuPremium));
    TableScene::Add({.scene = EnumScene::SceneQiuQiu,
                     .game = EnumGameType::QiuQiu,
                     .sideRoomInfo = true,
                     .sideMiniGame = true,
                     .layouts = true,
                     .rotatesSeats = true});
    TableScene::Add({.scene = EnumScene::SceneQiuQiuPremium,
                     .game = EnumGameType::QiuQiu,
                     .premium = true,
                     .sideRoomInfo = true,
                     .layouts = true,
                     .rotatesSeats = true});
}

} // namespace games
