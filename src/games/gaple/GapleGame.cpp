// What Gaple adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/gaple/GapleController.h"

namespace games {

// The same scene value ties the three registrations together: the controller, the table scene and
// the game's entry.
void gaple::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<GapleController>(EnumName(EnumScene::SceneGaple));
    TableScene::Add(
        {.scene = EnumScene::SceneGaple, .game = EnumGameType::Gaple, .seatStep = 2, .sideRoomInfo = true});
    Games::Add({.game = EnumGameType::Gaple,
                .scene = EnumScene::SceneGaple,
                .capacity = 4,
                .limits =
                    [](const Room& room) {
                        const double base = room.BuyIn(EnumGameType::Gaple);
                        // The second limit is a quarter of the buy-in, unrounded as base is a
                        // double: 50 gives 12.5.
                        return SheddingLimits(base, base / 4);
                    },
                .tile = 1});
}

} // namespace games
