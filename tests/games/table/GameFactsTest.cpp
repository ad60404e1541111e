/*
 * Checks the facts the app keeps about its games: the limits a room derives from each game's
 * buy-in, and the list that games register themselves in. The first test fills one room with bases
 * and switches its game and status between reads. The second adds a game from outside the
 * program's own list and checks that it ends up there once, with its scene and name.
 */
#include "app/model/GameFacts.h"
#include "program/Games.h"
#include "protocol/TableNumbering.h"
#include "support/StageTest.h"

namespace {

using namespace app;
using testing::ElementsAre;

using GameFacts = StageTest;

// A game built apart from the program's folders, which declares its own value and scene.
void RegisterTumble(engine::Scenes&) {
    // The game's value has to exist before Games::Add can refer to it. Registration runs more than
    // once below, so declaring the same number and name again must lead to the same game.
    const EnumGameType tumble =
        protocol::AddGameType(40, "Tumble", {.lowerCode = 301, .upperCode = 302, .seats = 3});
    Games::Add({.game = tumble, .scene = core::AddEnumValue<EnumScene>(40, "SceneTumble"), .capacity = 3});
}

TEST_F(GameFacts, EachGameDerivesItsLimitsFromItsOwnBase) {
    program::RegisterGames(engine::SceneManager());
    Room room;
    room.SetBuyIns({.Buy = {{EnumGameType::QiuQiu, 1000},
                            {EnumGameType::Gaple, 2000},
                            {EnumGameType::Baccarat, 3000},
                            {EnumGameType::HighLow, 4000},
                            {EnumGameType::BCeme, 6000},
                            {EnumGameType::BQiu, 7000},
                            {EnumGameType::BDadu, 8000},
                            {EnumGameType::Texas, 9000},
                            {EnumGameType::Cus, 500}},
                    .BuyQiuQiuP = 5000});
    // The limits stand in the order buy-in minimum, buy-in maximum, blind, lowest bet, highest
    // bet. QiuQiu's base of 1000 gives 1000 * 4 = 4000, 1000 / 100 = 10, 1000 / 10 = 100 and 1000
    // / 5 = 200. Without a game all are zero, and "gaple" finds its game despite the small letter.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"", {0, 0, 0, 0, 0}},
        {"QiuQiu", {1000, 4000, 10, 100, 200}},
        {"gaple", {2000, 8000, 500, 500, 200}},
        {"Baccarat", {3000, 30000, 300, 300, 3000}},
        {"HighLow", {4000, 40000, 200, 4000, 40000}},
        {"BCeme", {6000, 24000, 600, 6000, 24000}},
        {"BQiu", {7000, 28000, 700, 7000, 28000}},
        {"BDadu", {8000, 80000, 0, 800, 8000}},
        {"Texas", {9000, 36000, 90, 900, 1800}},
        {"Cus", {500, 2000, 100, 100, 50}},
    };
    for (const auto& [game, limits] : cases) {
        room.game = game;
        EXPECT_THAT(limits,
                    ElementsAre(room.BuyMin(), room.BuyMax(), room.Blind(), room.BetMin(), room.BetMax()))
            << game;
    }
    // Multiples of the lowest bet, 8000 / 10 = 800: once, twice, 4, 6, 8 and 10 times, ending at
    // the highest bet.
    EXPECT_THAT(room.BetChips(EnumGameType::BDadu), ElementsAre(800, 1600, 3200, 4800, 6400, 8000));
    // A new base after the first read must not reach the chips already worked out.
    room.buyIns[EnumGameType::BDadu] = 1;
    EXPECT_EQ(room.BetChips(EnumGameType::BDadu).front(), 800)
        << "the panel's chips stay as they were first read";

    // A premium room is bought into with golds, from a base of its own; only its exact status says so.
    room.game = "QiuQiu";
    room.status = "Premium";
    EXPECT_EQ(room.BuyMin(), 5000);
    // Other capitals do not count as premium, so the base falls back from 5000 to 1000.
    room.status = "PREMIUM";
    EXPECT_EQ(room.BuyMin(), 1000);
}

TEST_F(GameFacts, AGameBuiltApartRegistersAfterTheProgramsOwnAndJoinsTheirLists) {
    program::AddGame(&RegisterTumble);
    // Adding and registering are both done twice on purpose: the game must still be listed once,
    // as the tenth and last.
    program::AddGame(&RegisterTumble);
    program::RegisterGames(engine::SceneManager());
    program::RegisterGames(engine::SceneManager());
    const std::optional<EnumGameType> tumble = Games::Named("tumble");
    // Stops the test here if the game is not found, since the lines below dereference it.
    ASSERT_TRUE(tumble);
    EXPECT_EQ(Games::All().size(), 10u);
    EXPECT_EQ(Games::All().back(), *tumble);
    EXPECT_EQ(Games::Of(*tumble)->scene, EnumFromName<EnumScene>("SceneTumble"));
    EXPECT_EQ(Games::NameOf(*tumble), "Tumble");
}

} // namespace
