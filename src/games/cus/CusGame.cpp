// What Cus adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/cus/CusController.h"

namespace games::cus {

// Ties one scene to one game in three registries, which must agree on the enum values. The seat
// limit and the capacity are both 4, as are the seats in sitAvailable.
void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<CusController>(EnumName(EnumScene::SceneCus));
    TableScene::Add({.scene = EnumScene::SceneCus,
                     .game = EnumGameType::Cus,
                     .highestSeat = 4,
                     .sideRoomInfo = true,
                     .sideRules = true,
                     .barRoomInfo = false});
    Games::Add({.game = EnumGameType::Cus,
                .scene = EnumScene::SceneCus,
                .capacity = 4,
                .limits =
                    [](const Room& room) {
                        // The limits follow from the room's buy-in for this game: a buy-in of 100
                        // passes 100 and 20 on.
                        const double base = room.BuyIn(EnumGameType::Cus);
                        return SheddingLimits(base, base / 5);
                    },
                .tile = 3});
}

} // namespace games::cus
