// What Baccarat adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/baccarat/BaccaratController.h"
#include "games/baccarat/PopupBuyBaccarat.h"

namespace games {

// The scene, its table setup and its game facts are all registered under SceneBaccarat, so the
// three must keep naming the same value.
void baccarat::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<BaccaratController>(EnumName(EnumScene::SceneBaccarat));
    TableScene::Add({.scene = EnumScene::SceneBaccarat,
                     .game = EnumGameType::Baccarat,
                     .buyIn = &PopupBuy::Get<PopupBuyBaccarat>,
                     .levelGate = true,
                     .canStand = false,
                     .barRoomInfo = false});
    // The capacity of 45 matches the places 0 to 44: the house, seven seats and 37 guests. For a
    // room whose Baccarat buy-in is 1000, the limits come from BoardLimits(1000, 100).
    Games::Add({.game = EnumGameType::Baccarat,
                .scene = EnumScene::SceneBaccarat,
                .capacity = 45,
                .limits =
                    [](const Room& room) {
                        const double base = room.BuyIn(EnumGameType::Baccarat);
                        return BoardLimits(base, base / 10);
                    },
                .tile = 7});
}

} // namespace games
