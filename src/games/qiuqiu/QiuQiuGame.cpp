// What QiuQiu adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/qiuqiu/QiuQiuController.h"

namespace games {

// Both scenes run the same controller, which tells chips from golds by the scene's premium flag.
// The table entries differ in that flag and in the side mini game, which only the chip scene has.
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
    // One game entry covers both scenes, so the limits have to be worked out per room.
    Games::Add({.game = EnumGameType::QiuQiu,
                .scene = EnumScene::SceneQiuQiu,
                .premiumScene = EnumScene::SceneQiuQiuPremium,
                .capacity = 7,
                .limits =
                    [](const Room& room) {
                        // The room's status is compared by name. A premium room takes its limits
                        // from buyqiuqiup, any other from the buy-in listed for this game.
                        const bool premium = room.status == EnumName(EnumRoomStatus::Premium);
                        return BettingRoundLimits(premium ? room.buyqiuqiup
                                                          : room.BuyIn(EnumGameType::QiuQiu));
                    },
                .tile = 0,
                .tilePicture = "games/featured"});
}

} // namespace games
