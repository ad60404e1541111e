// What Baccarat adds to the app, all of it registered from here.

#include "games/baccarat/BaccaratController.h"
#include "games/baccarat/PopupBuyBaccarat.h"

namespace games {

void baccarat::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<BaccaratController>(EnumName(EnumScene::SceneBaccarat));
    TableScene::Add({.scene = EnumScene::SceneBaccarat,
                     .game = EnumGameType::Baccarat,
                     .buyIn = &PopupBuy::Get<PopupBuyBaccarat>,
                     .levelGate = true,
                     .canStand = false,
                     .barRoomInfo = false});
}

} // namespace games
