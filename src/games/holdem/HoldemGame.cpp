// What Hold'em adds to the app, all of it registered from here.

#include "app/model/GameFacts.h"
#include "games/holdem/TexasController.h"

namespace games {

void holdem::RegisterGame(engine::Scenes& scenes) {
    scenes.Register<TexasController>(EnumName(EnumScene::SceneTexas));
    TableScene::Add({.scene = EnumScene::SceneTexas, .game = EnumGameType::Texas, .highestSeat = 9});
    Games::Add(
        {.game = EnumGameType::Texas,
         .scene = EnumScene::SceneTexas,
         .capacity = 7,
         .limits = [](const Room& room) { return BettingRoundLimits(room.BuyIn(EnumGameType::Texas)); },
         .tile = 2});
}

} // namespace games
