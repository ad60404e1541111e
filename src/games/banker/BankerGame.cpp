// What the banker tables add to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/banker/BankerController.h"
#include "games/banker/PopupBandar.h"

namespace games {

namespace {

// The bank holds as much as a seat may buy in for, and each bet against it as much again.
template <EnumGameType Game>
RoomLimits BankerLimits(const Room& room) {
    const double base = room.BuyIn(Game);
    return {.buyMin = base, .buyMax = base * 4, .blind = base / 10, .betMin = base, .betMax = base * 4};
}

} // namespace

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
    Games::Add({.game = EnumGameType::BQiu,
                .scene = EnumScene::SceneBQiu,
                .capacity = 6,
                .limits = &BankerLimits<EnumGameType::BQiu>,
                .tile = 5});
    Games::Add({.game = EnumGameType::BCeme,
                .scene = EnumScene::SceneBCeme,
                .capacity = 7,
                .limits = &BankerLimits<EnumGameType::BCeme>,
                .tile = 4});
}

} // namespace games
