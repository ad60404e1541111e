// What High-Low adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/highlow/HighLowController.h"
#include "games/highlow/PopupBuyHighLow.h"

namespace games {

void highlow::RegisterGame(engine::Scenes& scenes) {
    // The scene is registered under the name of the same enum value that both entries below carry,
    // so the three have to change together.
    scenes.Register<HighLowController>(EnumName(EnumScene::SceneHighLow));
    TableScene::Add({.scene = EnumScene::SceneHighLow,
                     .game = EnumGameType::HighLow,
                     .buyIn = &PopupBuy::Get<PopupBuyHighLow>,
                     .sideRoomInfo = true});
    Games::Add({.game = EnumGameType::HighLow,
                .scene = EnumScene::SceneHighLow,
                .capacity = 7,
                .limits =
                    [](const Room& room) {
                        // Every limit follows from the room's buy-in for this game. A buy-in of
                        // 1000 gives purchases and bets from 1000 to 10000 and a blind of 50.
                        const double base = room.BuyIn(EnumGameType::HighLow);
                        return RoomLimits{.buyMin = base,
                                          .buyMax = base * 10,
                                          .blind = base / 20,
                                          .betMin = base,
                                          .betMax = base * 10};
                    },
                .tile = 8});
}

} // namespace games
