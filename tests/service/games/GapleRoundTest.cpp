/*
 * Plays domino rounds on prepared decks to check exact chip movements, then plays many more at
 * random. A round is built from stakes, entrants and tiles, and Apply moves the seat that ToAct
 * names. Once ToAct is empty, Advance has to run before Result and the final stacks are read. The
 * ante leaves the stacks before the first move, so an entrant with 1000 chips plays on from 750.
 */
#include "service/games/GapleRound.h"

#include "rules/CardUtil.h"
#include "rules/Notation.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

namespace service {
namespace {

using rules::TileOf;
using testing::ElementsAre;

constexpr GapleStakes Stakes{.ante = 250, .dealerFee = 5, .passFee = 100, .pipStake = 20};

// Seat 1 holds every six, and seat 3 nothing above a four.
GapleRound SixesAgainstLowTiles(Chips secondStack) {
    // Tiles are dealt seven in a row to an entrant, so the first seven go to seat 1.
    const std::vector<Entrant> entrants{{1, 1000}, {3, secondStack}};
    return {Stakes, entrants, rules::TilesOf("66 56 46 36 26 16 06 44 34 33 24 23 22 12")};
}

TEST(GapleRound, APassCostsTheLowestTileAndAFee) {
    GapleRound round = SixesAgainstLowTiles(1000);
    // Seat 1 may not pass while it has a tile to lay.
    EXPECT_FALSE(round.Apply(1, {}));
    EXPECT_FALSE(round.Apply(1, {TileOf(4, 4)}));
    ASSERT_TRUE(round.Apply(1, {TileOf(6, 6)}));
    EXPECT_FALSE(round.Apply(3, {TileOf(4, 4)}));
    ASSERT_TRUE(round.Apply(3, {}));

    const GapleMove& pass = round.Moves().back();
    EXPECT_EQ(pass.tile, TileOf(1, 2));
    EXPECT_EQ(pass.paid, (Payment{3, 100, 650}));
    EXPECT_EQ(pass.received, (Payment{1, 100, 850}));

    // The tile given up still counts: 1|2 is 3 pips at 20 chips. Seat 1 collects that and the pot,
    // two antes of 250 less 10 in fees.
    EXPECT_EQ(round.Leave(3), 650 - 3 * 20);
    EXPECT_EQ(round.Leave(1), 850 + 490 + 3 * 20);
}

TEST(GapleRound, AtADeadEndTheLowestPipsTakeThePotAndTheStakes) {
    for (const auto& [stack, paid] : {std::pair<Chips, Chips>{1000, 380}, {500, 150}}) {
        const std::vector<Entrant> entrants{{1, 1000}, {3, stack}};
        GapleRound round(Stakes, entrants, rules::TilesOf("66 56 00 01 02 03 04 11 12 13 14 22 23 33"));
        // After 5|6 the open ends are 5 and 6, which neither hand can match, so seat 3 has no
        // second pass to make.
        for (const int tile : {TileOf(6, 6), TileOf(5, 6)})
            ASSERT_TRUE(round.Apply(1, {tile}) && (round.ToAct().empty() || round.Apply(3, {})));
        round.Advance();

        const GapleResult& result = round.Result().value();
        EXPECT_TRUE(result.ending.deadEnd);
        EXPECT_THAT(result.potShares, ElementsAre(Payment{1, 490, 1340}));
        // Seat 3's 29 pips include the 1|1 it gave up by passing. The difference of 19 costs 380,
        // but a stack of 500 has just 150 left after ante and fee.
        EXPECT_EQ(result.losers.at(0).multiplier, 29 - 10);
        EXPECT_EQ(result.losers.at(0).payment.amount, paid);
        EXPECT_EQ(round.Stack(1), 1340 + paid);
    }
}

// The turn of a seat that leaves goes on to the seat after it, never back to the one before.
TEST(GapleRound, TheTurnOfASeatThatLeavesPassesToTheNext) {
    const std::vector<Entrant> entrants{{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000}};
    const std::vector<int> deck = rules::TileSet();
    GapleRound round(Stakes, entrants, {deck.begin(), deck.end()});
    for (int move = 0; move < 2; ++move) {
        ASSERT_EQ(round.ToAct().size(), 1u);
        const int first = round.ToAct().front();
        ASSERT_TRUE(round.Apply(first, round.DefaultAction(first)));
    }
    const int leaving = round.ToAct().front();
    round.Leave(leaving);
    // The remainder wraps seat 4 round to seat 1.
    EXPECT_THAT(round.ToAct(), ElementsAre(leaving % 4 + 1));
}

TEST(GapleRound, RandomPlay) {
    PlayManyAtRandom<GapleRound>(2000, Stakes.ante, [](core::Random&) { return Stakes; });
}

TEST(GapleComputer, BeatsPlayersWhoLayAnyTile) {
    core::Random random(3);
    Chips gain = 0;
    for (int game = 0; game < 400; ++game) {
        std::vector<Entrant> entrants{{1, 5000}, {3, 5000}, {5, 5000}, {7, 5000}};
        // Rotating the entrants gives seat 1 each place in the order for 100 of the 400 games.
        std::ranges::rotate(entrants, entrants.begin() + game % 4);
        GapleRound round(Stakes, entrants, ShuffledTiles(random));
        while (!round.ToAct().empty()) {
            const int seat = round.ToAct().front();
            round.Apply(seat, seat == 1 ? Decide(round.ViewOf(seat), {}, random)
                                        : round.LegalActions(seat).front());
        }
        round.Advance();
        gain += round.Stack(1) - 5000;
    }
    EXPECT_GT(gain / 400, Stakes.passFee / 2);
}

} // namespace
} // namespace service
