// What Bandar Dadu adds to the app, all of it registered from here.

#include "games/bdadu/BDaduController.h"
#include "games/bdadu/PopupBuyBDadu.h"

namespace games::bdadu {

void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<BDaduController>(EnumName(EnumScene::SceneBDadu));
    TableScene::Add({.scene = EnumScene::SceneBDadu,
                     .game = EnumGameType::BDadu,
                     .buyIn = &PopupBuy::Get<PopupBuyBDadu>,
                     .levelGate = true,
                     .barHelp = true});
}

} // namespace games::bdadu
