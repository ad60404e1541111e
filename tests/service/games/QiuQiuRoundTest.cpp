/*
 * Checks a domino betting game in which seats bet on three tiles, receive a fourth and may arrange
 * the four into two pairs before hands are compared. A fixed deck gives known hands, so pots,
 * splits and refunds can be compared chip by chip. Apply makes a seat's move and Advance runs the
 * steps in which nobody acts. Further tests cover splitting wagers into pots, the computer
 * player's choices and a small side game.
 */
#include "service/games/QiuQiuRound.h"

#include "rules/Notation.h"
#include "service/games/MiniCeme.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

namespace service {
namespace {

using rules::TilesOf;
using testing::ElementsAre;
using enum QiuQiuAction::Kind;

constexpr QiuQiuStakes Stakes{10, 100};
// Six devil, then two hands worth 98, then one worth 54.
const std::vector<int> Deck = TilesOf("06 15 24 33 36 00 26 55 45 46 01 16 02 03 11 66");

QiuQiuRound RoundOf(std::vector<Entrant> entrants, BetRule rule = BetRule::NoRule, int firstHand = 0) {
    // Four tiles in a row belong to one seat, so skipping 4 * firstHand tiles starts the deal at a
    // later hand.
    QiuQiuRound round({Stakes.blind, Stakes.minRaise, rule}, entrants,
                      std::span(Deck).subspan(4 * firstHand));
    while (round.ToAct().empty())
        round.Advance();
    return round;
}

void Finish(QiuQiuRound& round) {
    while (!round.Finished()) {
        if (const auto seats = round.ToAct(); seats.empty())
            round.Advance();
        else
            ASSERT_TRUE(round.Apply(seats[0], round.DefaultAction(seats[0])));
    }
}

TEST(Pots, AllInsOpenSidePotsAndFoldsDoNot) {
    // Live wagers set the levels at 50, 150 and 200, while folded ones just add chips. Up to 50
    // that makes 4 * 50 + 20 = 220, and from 50 to 150 it makes 100 + 70 + 100 = 270.
    const std::vector<Wager> wagers{{1, 50}, {2, 20, false}, {3, 200}, {4, 120, false}, {5, 150}};
    EXPECT_THAT(SplitIntoPots(wagers),
                ElementsAre(SidePot{220, {1, 3, 5}}, SidePot{270, {3, 5}}, SidePot{50, {3}, true}));
}

TEST(QiuQiuRound, AShortStackWinsOnlyWhatItCoversAndEqualHandsSplit) {
    QiuQiuRound round = RoundOf({{1, 110}, {2, 510}, {3, 2010}, {4, 311}});
    for (int seat = 1; seat <= 4; ++seat)
        ASSERT_TRUE(round.Apply(seat, {AllIn}));
    Finish(round);

    const auto& payouts = round.Payouts();
    ASSERT_EQ(payouts.size(), 5u);
    // Here the blinds are a pot of their own, paid before the bets. Seat 4's odd bet of 301 makes
    // the next side pot 3 * 201 = 603, which two equal hands split into 302 and 301.
    EXPECT_THAT(payouts[0].shares, ElementsAre(Payment{1, 40, 40}));
    EXPECT_THAT(payouts[1].shares, ElementsAre(Payment{1, 400, 440}));
    EXPECT_THAT(payouts[2].shares, ElementsAre(Payment{2, 302, 302}, Payment{3, 301, 301}));
    EXPECT_THAT(payouts[3].shares, ElementsAre(Payment{2, 199, 501}, Payment{3, 199, 500}));
    EXPECT_THAT(payouts[4].shares, ElementsAre(Payment{3, 1500, 2000}));
    EXPECT_TRUE(payouts[4].returned);
}

TEST(QiuQiuRound, ARaiseReopensTheBettingAndImpossibleBetsChangeNothing) {
    QiuQiuRound round = RoundOf({{1, 1010}, {2, 1010}});
    EXPECT_EQ(round.ViewOf(1).tiles, TilesOf("06 15 24"));
    // The raises miss the range from 100 to the 1000 chips left, and tiles can't be arranged while
    // betting is on.
    for (const QiuQiuAction bad : {QiuQiuAction{Call},
                                   {Raise, -5},
                                   {Raise, 99},
                                   {Raise, 1001},
                                   {Raise, INT64_MAX},
                                   {Arrange, 0, rules::ToQiuHand(Deck)}})
        EXPECT_FALSE(round.Apply(1, bad));
    ASSERT_TRUE(round.Apply(1, {Check}));
    ASSERT_TRUE(round.Apply(2, {Raise, 250}));
    EXPECT_FALSE(round.Apply(1, {Check}));
    EXPECT_EQ(round.OptionsOf(1).minRaise, 250);
    EXPECT_EQ(round.DefaultAction(1).kind, Fold);
    Finish(round);
    // The uncalled 250 comes back and seat 2 gains the other blind. The fold ends the round before
    // a fourth tile is dealt.
    EXPECT_EQ(round.Stack(2), 1020);
    EXPECT_EQ(round.TilesDealt(), 3);
}

TEST(QiuQiuRound, AHandPlaysAsItsOwnerArrangedIt) {
    QiuQiuRound round = RoundOf({{1, 1010}, {2, 1010}}, BetRule::AllInOnly, 1);
    EXPECT_FALSE(round.Apply(1, {Fold}));
    ASSERT_TRUE(round.Apply(1, {AllIn}) && round.Apply(2, {AllIn}));
    while (round.ToAct().empty())
        round.Advance();
    // Refused because it uses 3|6 twice and leaves out 0|0.
    EXPECT_FALSE(round.Apply(1, {Arrange, 0, rules::ToQiuHand(TilesOf("36 36 26 55"))}));
    // Pairs count the last digit of their pips: 3|6 with 2|6 makes 7 and 0|0 with 5|5 makes 0.
    // Seat 1 thus throws away its 98 and loses to the 98 of seat 2.
    ASSERT_TRUE(round.Apply(1, {Arrange, 0, rules::ToQiuHand(TilesOf("36 26 00 55"))}));
    Finish(round);
    EXPECT_EQ(round.Stack(2), 2020);
}

TEST(QiuQiuRound, ALeaverKeepsAnUnmatchedBetAndTheLastOneKeepsThePot) {
    QiuQiuRound round = RoundOf({{1, 1010}, {2, 310}}, BetRule::AllInFold);
    EXPECT_EQ(round.LegalActions(1).size(), 2u);
    ASSERT_TRUE(round.Apply(1, {AllIn}) && round.Apply(2, {AllIn}));
    round.Advance();
    // Seat 2 could match just 300 of the 1000, so 700 is still seat 1's. The rest, 2 * 300 and two
    // blinds, goes to seat 2.
    EXPECT_EQ(round.Leave(1), 700);
    EXPECT_EQ(round.Leave(2), 620);
    EXPECT_TRUE(round.Finished());
}

TEST(QiuQiuRound, RandomPlay) {
    PlayManyAtRandom<QiuQiuRound>(3000, Stakes.blind, [](core::Random& random) {
        // Values from -4 to 0 all become rule 0, so it can come up more often than the other
        // three.
        return QiuQiuStakes{Stakes.blind, Stakes.minRaise, BetRule(std::max(0, random.Int(-4, 3)))};
    });
}

// How often, of 200 turns with these tiles and a bet to answer, the personality does something.
int TimesChosen(QiuQiuAction::Kind kind, const char* tiles, const Personality& personality) {
    const QiuQiuView view{TilesOf(tiles), false, 2000, 0, 240, 2, {200, 200, false, true, true, true, true}};
    // The same seed in each call makes the counts repeatable and comparable between personalities.
    core::Random random(1);
    int times = 0;
    for (int turn = 0; turn < 200; ++turn)
        times += Decide(view, personality, random).kind == kind;
    return times;
}

TEST(QiuQiuComputer, BacksGoodHandsAndDiffersOnFairOnes) {
    const Personality tight{0, 0, 0}, loose{1, 1, 1};
    for (const Personality& anyone : {tight, loose}) {
        EXPECT_EQ(TimesChosen(Raise, "06 15 24 33", anyone), 200);
        EXPECT_EQ(TimesChosen(Fold, "02 03 11 66", anyone), 200);
    }
    // These tiles make 9 and 0 at best, so the decision depends on the personality.
    EXPECT_GT(TimesChosen(Fold, "36 00 46 55", tight), 150);
    EXPECT_LT(TimesChosen(Fold, "36 00 46 55", loose), 50);
}

TEST(MiniCeme, TiesGoToTheDealerAndANinePaysDouble) {
    // The first two tiles are the dealer's. The player wins with 4 against 3, gets double for 9
    // against 3, and loses the stake when both have 9.
    EXPECT_EQ(MiniCeme(TilesOf("01 02 04 00")).Winnings(50), 50);
    EXPECT_EQ(MiniCeme(TilesOf("01 02 45 00")).Winnings(50), 100);
    EXPECT_EQ(MiniCeme(TilesOf("36 55 45 00")).Winnings(50), -50);
}

} // namespace
} // namespace service
