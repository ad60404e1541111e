#include "table/base/TableScene.h"

#include <algorithm>
#include <array>

namespace table {

namespace {

using enum app::EnumScene;
using Game = app::EnumGameType;

// clang-format off
constexpr std::array<TableScene, 10> Scenes{{
    {.scene = SceneQiuQiu, .game = Game::QiuQiu, .sideRoomInfo = true, .sideMiniGame = true,
     .layouts = true, .rotatesSeats = true},
    {.scene = SceneQiuQiuPremium, .game = Game::QiuQiu, .premium = true, .sideRoomInfo = true,
     .layouts = true, .rotatesSeats = true},
    {.scene = SceneGaple, .game = Game::Gaple, .seatStep = 2, .sideRoomInfo = true},
    {.scene = SceneBaccarat, .game = Game::Baccarat, .buyIn = BuyInKind::Baccarat,
     .levelGate = true, .canStand = false, .barRoomInfo = false},
    {.scene = SceneHighLow, .game = Game::HighLow, .buyIn = BuyInKind::HighLow,
     .sideRoomInfo = true},
    {.scene = SceneBCeme, .game = Game::BCeme, .buyIn = BuyInKind::Banker, .sideRoomInfo = true},
    {.scene = SceneBQiu, .game = Game::BQiu, .buyIn = BuyInKind::Banker, .levelGate = true,
     .sideRoomInfo = true},
    {.scene = SceneBDadu, .game = Game::BDadu, .buyIn = BuyInKind::BDadu, .levelGate = true,
     .barHelp = true},
    {.scene = SceneTexas, .game = Game::Texas, .highestSeat = 9},
    {.scene = SceneCus, .game = Game::Cus, .highestSeat = 4, .sideRoomInfo = true, .sideRules = true,
     .barRoomInfo = false},
}};
// clang-format on

} // namespace

const TableScene* TableScene::Of(app::EnumScene scene) {
    const auto found = std::ranges::find(Scenes, scene, &TableScene::scene);
    return found == Scenes.end() ? nullptr : &*found;
}

const TableScene* TableScene::Named(const QString& sceneName) {
    const auto scene = app::EnumFromName<app::EnumScene>(sceneName);
    return scene ? Of(*scene) : nullptr;
}

} // namespace table
