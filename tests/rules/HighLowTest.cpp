/*
 * Checks the bets on a pair of tiles: the class a pair falls in, how a chosen option settles
 * against it, which options the first tile opens and what each costs as a share of the pot. The
 * expected outcomes build on the classes, since a special pair beats the range that its points
 * fall in.
 */
#include "rules/HighLow.h"
#include "rules/Notation.h"

#include <gmock/gmock.h>

namespace rules {
namespace {

using enum EnumHighLowBet;
using testing::ElementsAre;

TEST(HighLow, PairsFallInTheFirstClassThatFits) {
    // The rows fix the order of the classes: 33 24 makes 2 points but is a six, and 00 55 makes 0
    // but is a twin. Among plain pairs 4 points are low and 5 are high.
    const struct {
        const char* tiles;
        EnumHighLowBet pair;
    } cases[] = {
        {"06 15", betSix},  {"33 24", betSix}, {"00 11", betTwin}, {"33 66", betTwin},
        {"00 55", betTwin}, {"36 22", betLow}, {"45 00", betQiu},  {"46 00", betZero},
        {"01 04", betHigh}, {"01 03", betLow}, {"44 01", betQiu},
    };
    for (const auto& [tiles, pair] : cases) {
        SCOPED_TRACE(tiles);
        const std::vector<int> pairTiles = TilesOf(tiles);
        EXPECT_EQ(HighLowClassOf(pairTiles[0], pairTiles[1]), pair);
    }
}

TEST(HighLow, HighAndLowOnASpecialPairInTheirRangeLoseOnlyHalf) {
    using enum HighLowOutcome;
    // Points decide which side is insured: 00 11 makes 2, so low loses half and high loses all,
    // while 33 66 makes 8 and turns that round.
    const struct {
        const char* tiles;
        EnumHighLowBet option;
        HighLowOutcome outcome;
    } cases[] = {
        {"36 22", betLow, Win},   {"36 22", betHigh, Lose},        {"36 22", betPass, Lose},
        {"00 11", betTwin, Win},  {"00 11", betLow, LoseInsured},  {"00 11", betHigh, Lose},
        {"15 24", betSix, Win},   {"15 24", betLow, LoseInsured},  {"15 24", betTwin, Lose},
        {"33 66", betTwin, Win},  {"33 66", betHigh, LoseInsured}, {"33 66", betSix, Lose},
        {"00 55", betZero, Lose}, {"45 00", betQiu, Win},          {"46 00", betZero, Win},
        {"46 00", betFold, None},
    };
    for (const auto& [tiles, option, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << tiles << " option " << int(option));
        const std::vector<int> pair = TilesOf(tiles);
        EXPECT_EQ(HighLowSettle(option, pair[0], pair[1]), outcome);
    }
}

TEST(HighLow, TheFirstTileDecidesTheOptions) {
    // A double adds the twin option, and 3-3, whose halves also total six, adds the six as well.
    EXPECT_THAT(HighLowOptions(TileOf(1, 4)), ElementsAre(betPass, betQiu, betHigh, betLow, betZero));
    EXPECT_THAT(HighLowOptions(TileOf(2, 2)),
                ElementsAre(betPass, betQiu, betHigh, betTwin, betLow, betZero));
    EXPECT_THAT(HighLowOptions(TileOf(3, 3)),
                ElementsAre(betPass, betQiu, betHigh, betTwin, betSix, betLow, betZero));
}

TEST(HighLow, StakesAreSharesOfThePot) {
    EXPECT_THAT(HighLowOptionValues(350'001, 50'000, StakeRounding::WholeChipsDown),
                ElementsAre(50'000, 175'000, 87'500, 350'001, 0, 350'001, 87'500, 116'667));
    // The harness adds the remainder of each division to its share.
    const auto kept = HighLowOptionValues(350'000, 50'000, StakeRounding::KeepRemainder);
    // 350,000 is 3 * 116,666 + 2, hence the 2 on top of the exact third; the half below leaves no
    // remainder.
    EXPECT_DOUBLE_EQ(kept[int(betZero)], 350'000.0 / 3 + 2);
    EXPECT_EQ(kept[int(betQiu)], 175'000);
}

TEST(HighLow, AnInsuredLossIsHalfTheStakeRoundedToEven) {
    // Halves go to the even neighbour: 37,500.5 falls to 37,500 but 37,501.5 rises to 37,502, and
    // a stake of 1 loses nothing.
    for (const auto& [stake, loss] :
         {std::pair{75'001.0, 37'500.0}, {75'003, 37'502}, {10, 5}, {1, 0}, {0, 0}})
        EXPECT_EQ(HighLowInsuredLoss(stake), loss) << stake;
}

} // namespace
} // namespace rules
