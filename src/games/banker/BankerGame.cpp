// What the banker tables add to the app, all of it registered from here.

#include "games/banker/BankerController.h"
#include "games/banker/PopupBandar.h"

namespace games {

void banker::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<BQiuController>(EnumName(EnumScene::SceneBQiu));
    scenes.Register<BCemeController>(EnumName(EnumScene::SceneBCeme));
    TableScene::Add({.scene = EnumScene::SceneBQiu,
                     .game = EnumGameType::BQiu,
                     .buyIn = &PopupBuy::Get<PopupBandar>,
                     .levelGate = true,
                     .sideRoomInfo = true});
    TableScene::Add({.scene = EnumScene::SceneBCeme,
                     .game = EnumGameType::BCeme,
                     .buyIn = &PopupBuy::Get<PopupBandar>,
                     .sideRoomInfo = true});
}

} // namespace games
