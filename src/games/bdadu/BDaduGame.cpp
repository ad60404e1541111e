// What Bandar Dadu adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/bdadu/BDaduController.h"
#include "games/bdadu/PopupBuyBDadu.h"

namespace games::bdadu {

void RegisterGame(engine::Scenes& scenes) {
    // The scene goes by the name of its enum value, the same value that both entries below carry.
    scenes.Register<BDaduController>(EnumName(EnumScene::SceneBDadu));
    TableScene::Add({.scene = EnumScene::SceneBDadu,
                     .game = EnumGameType::BDadu,
                     .buyIn = &PopupBuy::Get<PopupBuyBDadu>,
                     .levelGate = true,
                     .barHelp = true});
    // The capacity equals LastPlace, six seats and 39 places to watch from. ReadPlace throws for a
    // place above LastPlace, so the two numbers have to change together.
    Games::Add({.game = EnumGameType::BDadu,
                .scene = EnumScene::SceneBDadu,
                .capacity = 45,
                .limits = [](const Room& room) { return BoardLimits(room.BuyIn(EnumGameType::BDadu), 0); },
                .tile = 6});
}

} // namespace games::bdadu
