/*
 * Checks how a baccarat deal is judged, which areas win and lose, and what a stake brings back.
 * Deals written as text become tiles in DealOf, JudgeBaccarat turns them into a side with lists of
 * won and lost areas, and BaccaratReturn prices one area from that result and a table of odds. A
 * few chosen deals fix the order of the lists, and a run over all deals checks each area against a
 * condition written out afresh.
 */
#include "rules/Baccarat.h"
#include "rules/Notation.h"

#include <gmock/gmock.h>

#include <map>

namespace rules {
namespace {

using enum BaccaratArea;
using testing::ElementsAreArray;

// The text must name at least four tiles, as the places are read without a check. The first two go
// to the player and the last two to the banker.
BaccaratDeal DealOf(std::string_view text) {
    const std::vector<int> tiles = TilesOf(text);
    return {{tiles[0], tiles[1]}, {tiles[2], tiles[3]}};
}

TEST(Baccarat, ListsTheAreasInTheOrderThatTheHousePaysAndCollects) {
    struct Case {
        std::string_view deal; // Player, player, banker, banker.
        BaccaratSide side;
        std::vector<BaccaratArea> won, lost;
    };
    // Each hand scores its pips modulo 10: "36 00" makes 9, and "55 00" makes 10 and so 0. The won
    // and lost lists of a case together name all twelve areas.
    const Case cases[] = {
        {"36 00 13 00",
         BaccaratSide::Player,
         {Player, Player9},
         {Banker, Draw, QiuQiu, Player0, Banker0, Banker9, PlayerTwin, BankerTwin, Twin, Six}},
        {"11 22 46 00",
         BaccaratSide::Player,
         {Player, Banker0, PlayerTwin},
         {Banker, Draw, QiuQiu, Player0, Player9, Banker9, BankerTwin, Twin, Six}},
        {"01 02 36 00",
         BaccaratSide::Banker,
         {Banker, Banker9},
         {Player, Draw, QiuQiu, Player0, Banker0, Player9, PlayerTwin, BankerTwin, Twin, Six}},
        {"36 00 45 00",
         BaccaratSide::Neither,
         {Draw, Player9, Banker9, QiuQiu},
         {Player, Banker, Player0, Banker0, PlayerTwin, BankerTwin, Twin, Six}},
        {"06 15 24 33",
         BaccaratSide::Neither,
         {Draw, Six},
         {Player, Banker, Player9, Banker9, QiuQiu, Player0, Banker0, PlayerTwin, BankerTwin, Twin}},
        {"55 00 22 33",
         BaccaratSide::Neither,
         {Draw, Player0, Banker0, PlayerTwin, BankerTwin, Twin},
         {Player, Banker, Player9, Banker9, QiuQiu, Six}},
        {"01 12 11 02",
         BaccaratSide::Neither,
         {Draw},
         {Player, Banker, Player9, Banker9, QiuQiu, Player0, Banker0, PlayerTwin, BankerTwin, Twin, Six}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        const BaccaratResult result = JudgeBaccarat(DealOf(c.deal));
        EXPECT_EQ(result.side, c.side);
        // ElementsAreArray compares the order as well as the contents, so a change to the order of
        // paying or collecting fails here even when the same areas win.
        EXPECT_THAT(result.won, ElementsAreArray(c.won));
        EXPECT_THAT(result.lost, ElementsAreArray(c.lost));
    }
}

// Over every deal there is, each area wins exactly when its own condition holds.
TEST(Baccarat, EveryAreaWinsByItsConditionAlone) {
    using namespace CardUtil;
    for (int p1 = 0; p1 < tileCount; ++p1)
        for (int p2 = 0; p2 < tileCount; ++p2)
            for (int b1 = 0; b1 < tileCount; ++b1)
                for (int b2 = 0; b2 < tileCount; ++b2) {
                    // The four loops also pair a tile with itself, which no real deal can do, so
                    // such combinations are skipped. The order of the tiles still varies, which
                    // shows that it has no influence.
                    if (HasSameIdx(std::vector{p1, p2, b1, b2}))
                        continue;
                    const BaccaratResult result = JudgeBaccarat({{p1, p2}, {b1, b2}});
                    const int p = (cardValue[p1] + cardValue[p2]) % 10;
                    const int b = (cardValue[b1] + cardValue[b2]) % 10;
                    const bool playerTwin = IsTwinCard(p1) && IsTwinCard(p2);
                    const bool bankerTwin = IsTwinCard(b1) && IsTwinCard(b2);
                    // The place in this array is the number of the area, so the conditions must
                    // stay in the order of BaccaratArea. Areas start at 1, and place 0 is a filler
                    // that the loop below does not read.
                    const bool wins[] = {false,
                                         p == b,
                                         p == 9 && b == 9,
                                         playerTwin && bankerTwin,
                                         IsSixCard(p1) && IsSixCard(p2) && IsSixCard(b1) && IsSixCard(b2),
                                         p > b,
                                         b > p,
                                         p == 9,
                                         b == 9,
                                         p == 0,
                                         b == 0,
                                         playerTwin,
                                         bankerTwin};
                    // Checking the total size catches an area that is missing from both lists or
                    // entered twice. The ASSERT forms stop at the first bad deal; otherwise one
                    // mistake would be reported over and over.
                    ASSERT_EQ(result.won.size() + result.lost.size(), std::size_t(baccaratAreaCount));
                    for (int area = 1; area <= baccaratAreaCount; ++area)
                        ASSERT_EQ(result.Won(BaccaratArea(area)), wins[area])
                            << p1 << ' ' << p2 << ' ' << b1 << ' ' << b2 << " area " << area;
                }
}

// The tables' odds, area by area, as the README gives them: a priced test that reads the table itself would
// let a wrong entry through.
TEST(Baccarat, TheTablesPayTheirOddsOnEachArea) {
    const std::map<BaccaratArea, std::int64_t> odds{
        {Draw, 8},    {QiuQiu, 9},  {Twin, 50},   {Six, 300},   {Player, 1},     {Banker, 1},
        {Player9, 9}, {Banker9, 9}, {Player0, 9}, {Banker0, 9}, {PlayerTwin, 8}, {BankerTwin, 8}};
    // A map keeps one entry for each key, so this size can be reached only if every area is
    // listed. An area entered twice would leave the map one short.
    ASSERT_EQ(odds.size(), std::size_t(baccaratAreaCount));
    for (const auto& [area, times] : odds)
        EXPECT_EQ(baccaratTableOdds[std::size_t(area)], times) << int(area);
}

TEST(Baccarat, AStakeComesBackWithItsOdds) {
    // Both hands score 0 and all four tiles are twins, so the draw, both zeros and the twin areas
    // win together.
    const BaccaratResult result = JudgeBaccarat(DealOf("55 00 22 33"));
    // A winning stake returns itself plus the stake times the odds: 100 + 100 * 8 = 900 for Draw,
    // and 100 + 100 * 50 = 5100 for Twin. A lost area returns 0.
    EXPECT_EQ(BaccaratReturn(result, Draw, 100, baccaratTableOdds), 900);
    EXPECT_EQ(BaccaratReturn(result, Twin, 100, baccaratTableOdds), 5100);
    EXPECT_EQ(BaccaratReturn(result, Player0, 100, baccaratTableOdds), 1000);
    EXPECT_EQ(BaccaratReturn(result, Player, 100, baccaratTableOdds), 0);
    // The changed copy proves that the odds come from the argument and not from the standard
    // table: 100 + 100 * 10 = 1100.
    BaccaratOdds generous = baccaratTableOdds;
    generous[std::size_t(Player0)] = 10;
    EXPECT_EQ(BaccaratReturn(result, Player0, 100, generous), 1100);
}

} // namespace
} // namespace rules
