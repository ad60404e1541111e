// What High-Low adds to the app, all of it registered from here.

#include "games/highlow/HighLowController.h"
#include "games/highlow/PopupBuyHighLow.h"

namespace games {

void highlow::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<HighLowController>(EnumName(EnumScene::SceneHighLow));
    TableScene::Add({.scene = EnumScene::SceneHighLow,
                     .game = EnumGameType::HighLow,
                     .buyIn = &PopupBuy::Get<PopupBuyHighLow>,
                     .sideRoomInfo = true});
}

} // namespace games
