/*
 * Pins the tile rules: how tiles are numbered, how a hand of four is split into two pairs and
 * scored, how a row of six is arranged, and how a chain of tiles grows and a round ends. Hands are
 * written as text and read by TilesOf, so a tile is named by its two halves. The main chain test
 * builds up state call by call, so its steps must stay in order.
 */
#include "rules/CardUtil.h"
#include "rules/GapleChain.h"
#include "rules/Notation.h"

#include <gmock/gmock.h>

namespace rules {
namespace {

using namespace CardUtil;

QiuHand Hand(std::string_view text) {
    return ToQiuHand(TilesOf(text));
}

TEST(Tiles, AreNumberedBySmallerHalfThenLarger) {
    std::string names;
    for (const int tile : TileSet())
        names += CardName(tile) + ' ';
    EXPECT_EQ(names, "00 01 02 03 04 05 06 11 12 13 14 15 16 22 23 24 25 26 33 34 35 36 44 45 46 55 56 66 ");
    // Tiles 6, 11, 15 and 18 are 06, 15, 24 and 33, whose halves add up to six; 27 is 66 and drops
    // out, and the second 6 is not repeated.
    EXPECT_EQ(GetSixDevil(std::vector{6, 27, 11, 15, 18, 6}), (std::vector{6, 11, 15, 18}));
    EXPECT_EQ(GetTwin(TileSet()), (std::vector{0, 7, 13, 18}));
    EXPECT_TRUE(HasSameIdx(std::vector{3, 5, 3}));
    EXPECT_FALSE(HasSameIdx(TileSet()));
}

TEST(Tiles, AnIndexOutOfRangeIsAHiddenTile) {
    for (const int tile : {-1, -7, 28, 1 << 30}) {
        EXPECT_FALSE(IsValidIndex(std::vector{0, tile}));
        // A hidden tile counts as minus one in a pair: two of them give -2, and one beside 4-6
        // gives -1 + 10 = 9. A whole hand with one in it is worth -1.
        EXPECT_EQ(GetPairValue(tile, tile), -2);
        EXPECT_EQ(GetPairValue(tile, TileOf(4, 6)), 9);
        EXPECT_EQ(GetComValue(0, 1, 2, tile), -1);
        EXPECT_FALSE(IsBalakCard(tile) || Fits(tile, -1, -1));
    }
}

TEST(QiuHand, ValuesAndSpecials) {
    using enum EnumQiuSpecial;
    // The value has the better pair's last digit in front, whichever pair comes first: 22 33 makes
    // 10 and 00 11 makes 2, which reads 20. Some rows stand on either side of a limit: 00 01 03 05
    // adds up to 9 and is small, 00 01 04 05 to 10 and is not; 66 56 55 06 adds up to 39 and is
    // big, 66 56 55 05 to 38 and is not.
    const struct {
        const char* tiles;
        int value, state;
        EnumQiuSpecial special;
    } cases[] = {
        {"33 06 24 15", 22, 1, Six},    {"22 33 00 11", 20, 2, Twin}, {"00 11 01 02", 32, 3, Small5},
        {"00 01 03 05", 81, 3, Small},  {"00 01 04 05", 91, 0, None}, {"66 46 55 56", 21, 4, Big43},
        {"66 56 55 06", 63, 4, Big},    {"66 56 55 05", 53, 0, None}, {"36 00 45 55", 99, 5, Double},
        {"36 45 00 55", 80, 0, None},   {"01 45 36 55", 90, 0, None}, {"00 01 02 ??", -1, 0, None},
        {"?? 46 45 00", -1, 0, Double},
    };
    for (const auto& [tiles, value, state, special] : cases) {
        SCOPED_TRACE(tiles);
        EXPECT_EQ(GetComValue(Hand(tiles)), value);
        // The state is coarser than the special: Small5 shares 3 with Small and Big43 shares 4
        // with Big. With a hidden tile it stays 0 even where the special is Double.
        EXPECT_EQ(GetSpecialState(Hand(tiles)), state);
        EXPECT_EQ(GetQiuSpecial(Hand(tiles)), special);
    }
}

// The specials outrank each other in one order, and all of them any plain hand: small above big.
TEST(QiuHand, TheSpecialsRankSixDevilTwinSmallBigDoubleNineThenValues) {
    const std::pair<const char*, int> ranked[] = {{"33 06 24 15", 500}, {"22 33 00 11", 400},
                                                  {"00 01 03 05", 300}, {"66 56 55 06", 200},
                                                  {"36 00 45 55", 100}, {"00 01 04 05", 91}};
    for (const auto& [tiles, score] : ranked)
        EXPECT_EQ(GetScore(Hand(tiles)), score) << tiles;
}

TEST(QiuHand, TheChoiceAmongEqualSplitsIsFixed) {
    // Two splits make nine twice, 00 with 36 and 00 with 45; the latter is kept.
    EXPECT_EQ(BestPairCombo(Hand("36 45 00 55")), Hand("00 45 36 55"));
    // Every split of a twin hand scores 400, so points do not decide: this one makes only 20,
    // where 00 33 with 11 22 would make 66.
    EXPECT_EQ(BestPairCombo(Hand("22 33 00 11")), Hand("00 11 22 33"));
    EXPECT_EQ(BestPairCombo(Hand("02 03 11 12")), Hand("03 12 02 11"));
    EXPECT_EQ(BestPairCombo(Hand("00 05 14 46")), Hand("00 14 05 46"));
}

TEST(QiuHand, EveryHandIsSplitAsWellAsItCanBe) {
    int hands = 0;
    // Falling indexes visit each set of four among the 28 tiles once, 28 * 27 * 26 * 25 / 24 =
    // 20475 hands.
    for (int a = 0; a < tileCount; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d, ++hands) {
                    const QiuHand hand{a, b, c, d}, best = BestPairCombo(hand);
                    ASSERT_TRUE(std::ranges::is_permutation(best, hand));
                    ASSERT_GE(GetPairValue(best[0], best[1]), GetPairValue(best[2], best[3]));
                    // Four tiles split into pairs in three ways, by the partner that the first one
                    // gets.
                    ASSERT_EQ(GetScore(best),
                              std::max({GetScore(hand), GetScore({a, c, b, d}), GetScore({a, d, b, c})}));
                }
    EXPECT_EQ(hands, 20475);
}

std::vector<SlotTile> Row(std::string_view text) {
    std::vector<SlotTile> row;
    for (const int tile : TilesOf(text))
        row.push_back({int(row.size()), tile});
    return row;
}

TEST(Arrangements, ASpecialOutranksDoubleNineAndPlainValues) {
    // The row is turned round but each tile keeps its slot number, so slot and position differ
    // from here on.
    auto row = Row("06 15 03 24 12 33");
    std::ranges::reverse(row);
    // The three entries put in beforehand must be replaced, not added to, or the size below would
    // be 21.
    std::vector<ComboData> combos(3);
    EXPECT_EQ(GetBestCombo(row, combos), 15);
    ASSERT_EQ(combos.size(), 18u);
    EXPECT_EQ(combos[0].stringValue, "SixDevil");
    EXPECT_EQ(combos[3].stringValue, "Double");
    EXPECT_EQ(combos[17].stringValue, "62");
    EXPECT_FALSE(combos[17].special);

    ASSERT_TRUE(ArrangeCardByCombo(0, row));
    EXPECT_EQ(PrintCardList(row), "idx : 2 3 0 1 4 5 , face : 3 15 6 11 8 18 , val : 3 6 6 6 3 6 ");
}

TEST(Arrangements, APositionIsTheLastThatHoldsTheSlot) {
    EXPECT_EQ(GetPositionIndex(0, *GetCombo(7)), 0);
    EXPECT_EQ(GetPositionIndex(2, *GetCombo(7)), 4);
    EXPECT_EQ(GetPositionIndex(6, *GetCombo(7)), -1);
    EXPECT_EQ(GetPositionIndex(0, {0, 1, 2, 0, 4, 5}), 3);
}

TEST(Arrangements, ARowWithoutTheSixSlotsIsLeftAlone) {
    auto row = Row("06 15 03 24 12 33");
    EXPECT_FALSE(ArrangeCardByCombo(18, row));
    // Slot 4 now occurs twice and slot 5 not at all, though the row still has six tiles, so its
    // length alone would not give it away.
    row[5].idx = 4;
    const auto before = row;
    std::vector<ComboData> combos;
    EXPECT_FALSE(ArrangeCardByCombo(1, row));
    EXPECT_EQ(row, before);
    EXPECT_EQ(GetBestCombo(row, combos), -1);
    EXPECT_EQ(GetBestCombo({}, combos), -1);
}

TEST(DebugTexts, ListTheFieldsOfATablesRecords) {
    const struct {
        int sit, faceIdx;
        std::vector<int> indexes, cards, sits;
    } records[] = {{4, 27, {0, 1}, {9, 8}, {4, 4}}, {2, 3}};
    EXPECT_EQ(PrintCardDataList(records), "sit : 4 2 , face : 27 3 ");
    EXPECT_EQ(PrintCardDataSingle(records[0]), "idx : 0 1 , face : 9 8 , sit : 4 4 ");
    // Each list is printed to its own length, so lists of three, two and one entries must not be
    // read in step.
    const struct { std::vector<int> indexes, cards, sits; } uneven{{0, 1, 2}, {9, 8}, {4}};
    EXPECT_EQ(PrintCardDataSingle(uneven), "idx : 0 1 , face : 9 8 , sit : 4 ");
}

TEST(GapleMatching, FindsTheFirstOfEqualTiles) {
    EXPECT_TRUE(AnyValidCardInList(TilesOf("35"), 5, 2));
    EXPECT_FALSE(AnyValidCardInList(TilesOf("35"), 4, 2));
    // 55 has the most points but fits neither 6 nor 1, so 26 wins over 12. In the next line both
    // tiles total six and the first is taken.
    EXPECT_EQ(FindBiggestInList(TilesOf("12 55 26"), 6, 1), TileOf(2, 6));
    EXPECT_EQ(FindBiggestInList(TilesOf("15 24"), 4, 5), TileOf(1, 5));
    EXPECT_EQ(FindBiggestInList(TilesOf("12"), 4, 5), -1);
    EXPECT_EQ(FindLowestInList(TilesOf("66 23 14")), TileOf(2, 3));
    EXPECT_EQ(FindLowestInList({}), -1);
}

TEST(GapleChain, EachTileTurnsItsMatchingHalfToTheChain) {
    using enum EnumGapleCard;
    // In a place, the first word tells which half of the tile meets the chain, Top being the
    // smaller, and the second word the end it lies at; the number counts the tiles laid there
    // before it. So 3-4 meets the top's 3 with its smaller half and leaves a 4 open.
    GapleChain chain;
    EXPECT_EQ(chain.Lay(TileOf(3, 5)), (GaplePlace{IsCenter, 0}));
    EXPECT_EQ(chain.Lay(TileOf(1, 2)), std::nullopt);
    EXPECT_EQ(chain.Lay(TileOf(3, 4), GapleEnd::Bot), std::nullopt);
    EXPECT_EQ(chain.Lay(TileOf(3, 4)), (GaplePlace{IsTopTop, 0}));
    EXPECT_TRUE(chain.OffersChoice(TileOf(4, 5)));
    EXPECT_EQ(chain.Lay(TileOf(4, 5), GapleEnd::Bot), (GaplePlace{IsBotBot, 0}));
    // Both ends now show 4, so the tile fits at either, yet that is no choice.
    EXPECT_FALSE(chain.OffersChoice(TileOf(2, 4)));
    EXPECT_EQ(chain.Lay(TileOf(2, 4)), (GaplePlace{IsBotTop, 1}));
    EXPECT_EQ(chain.Lay(TileOf(2, 6)), (GaplePlace{IsTopTop, 2}));
    EXPECT_EQ(chain.Lay(TileOf(4, 6)), (GaplePlace{IsBotTop, 3}));
    // Both ends show 4 again. The top holds four tiles and the bottom one, and this tile goes to
    // the bottom, where 2-4 went to the top with one tile at each.
    EXPECT_EQ(chain.Lay(TileOf(4, 4)), (GaplePlace{IsTopBot, 1}));
}

TEST(GapleChain, OnlyASeatThatNeverPassedFinishes) {
    const GapleChain chain{3, 5};
    // Seat 1 has no tiles left but does not finish, because its last list is not empty. Play goes
    // on while seat 3 holds 35, which fits the ends 3 and 5.
    std::vector<GapleHand> hands{
        {1, {}, TilesOf("12")}, {3, TilesOf("35"), {}}, {5, TilesOf("01"), TilesOf("11")}};
    EXPECT_EQ(GapleEndingOf(hands, chain), std::nullopt);

    hands[1].tiles = TilesOf("66");
    EXPECT_EQ(GapleEndingOf(hands, chain), GapleEnding{.deadEnd = true});
    // Seat 1 counts 3 for 12 and seat 5 counts 1 + 2 for 01 and 11, so they share the win over the
    // 12 of 66.
    EXPECT_EQ(GapleWinners(hands, {}), (std::vector{1, 5}));

    hands[1].tiles.clear();
    EXPECT_EQ(GapleEndingOf(hands, chain), GapleEnding{.finisher = 3});
}

} // namespace
} // namespace rules
