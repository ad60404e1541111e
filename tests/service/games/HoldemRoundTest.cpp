/*
 * Checks betting, side pots and showdowns in poker rounds whose hole cards and board are fixed by
 * the deck, then recomputes the winners of random rounds independently. Apply takes the action of
 * the seat that ToAct names, and when nobody is to act, Advance carries the round on through
 * collecting bets, dealing the board and paying out. Payouts and final stacks are read after
 * Finished. All seats pay the blind at the start, so a stack of 1010 bets with 1000.
 */
#include "service/games/HoldemRound.h"

#include "rules/Notation.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

namespace service {
namespace {

using rules::CardsOf;
using testing::ElementsAre;
using enum HoldemAction::Kind;

constexpr HoldemStakes Stakes{10, 20};

// The deck gives each seat its first card, then each its second, then the board.
HoldemRound RoundOf(std::vector<Entrant> entrants, std::string_view holes, std::string_view board,
                    HoldemStakes stakes = Stakes) {
    // The holes go round the table: with three seats, cards one and four belong to the first. No
    // card is skipped before the board.
    const rules::Cards deck = CardsOf(std::string(holes) + " " + std::string(board));
    return HoldemRound(stakes, entrants, deck);
}

// Seats check when they can and otherwise fold. The assertion also ends the loop, which would spin
// forever on a refused default action.
void Finish(HoldemRound& round) {
    while (!round.Finished()) {
        if (const auto seats = round.ToAct(); seats.empty())
            round.Advance();
        else
            ASSERT_TRUE(round.Apply(seats[0], round.DefaultAction(seats[0])));
    }
}

TEST(HoldemRound, AllInsMakeSidePotsAndTheUncalledPartGoesBack) {
    // Aces, kings, and a pair of twos.
    HoldemRound round = RoundOf({{1, 110}, {2, 310}, {3, 1010}}, "As Ks 7d Ah Kh 2h", "2c 5d 9h Js 3s");
    for (int seat = 1; seat <= 3; ++seat)
        ASSERT_TRUE(round.Apply(seat, {AllIn}));
    EXPECT_TRUE(round.ToAct().empty());
    Finish(round);

    EXPECT_TRUE(round.IsShowdown());
    EXPECT_EQ(round.Board(), CardsOf("2c 5d 9h Js 3s"));
    const auto& payouts = round.Payouts();
    ASSERT_EQ(payouts.size(), 3u);
    // The blinds join the main pot: 3 * 10 + 3 * 100 = 330. Seats 2 and 3 contest 2 * 200 more,
    // and the last 700 of seat 3 had no caller.
    EXPECT_THAT(payouts[0].shares, ElementsAre(Payment{1, 330, 330}));
    EXPECT_THAT(payouts[1].shares, ElementsAre(Payment{2, 400, 400}));
    EXPECT_THAT(payouts[2].shares, ElementsAre(Payment{3, 700, 700}));
    EXPECT_TRUE(payouts[2].returned);
    EXPECT_EQ(round.Stack(1) + round.Stack(2) + round.Stack(3), 1430);
}

TEST(HoldemRound, EqualHandsSplitAndTheOddChipGoesToTheFirst) {
    // The board is a royal flush, which nobody's cards improve.
    HoldemRound round =
        RoundOf({{1, 100}, {2, 100}, {3, 100}}, "2c 3d 4h 5c 6d 7h", "Ts Js Qs Ks As", {5, 10});
    ASSERT_TRUE(round.Apply(1, {Check}) && round.Apply(2, {Check}) && round.Apply(3, {Fold}));
    Finish(round);
    ASSERT_EQ(round.Payouts().size(), 1u);
    // Three blinds of 5 make 15, which splits into 8 and 7 on top of stacks of 95.
    EXPECT_THAT(round.Payouts()[0].shares, ElementsAre(Payment{1, 8, 103}, Payment{2, 7, 102}));
}

TEST(HoldemRound, ARaiseReopensTheBettingAndImpossibleBetsChangeNothing) {
    HoldemRound round = RoundOf({{1, 1010}, {2, 1010}, {3, 1010}}, "As Ks 7d Ah Kh 2h", "2c 5d 9h Js 3s");
    EXPECT_EQ(round.ViewOf(1).hole, CardsOf("As Ah"));
    // Seat 2 owes nothing, yet it can't check because it isn't its turn.
    EXPECT_TRUE(round.ViewOf(2).options.toCall == 0 && !round.ViewOf(2).options.canCheck);
    // There is nothing to call, 19 is under the minimum of 20, and 1000 is the entire stack, which
    // goes in as AllIn and not as a raise. The extreme values would overflow if they were added to
    // a bet unchecked.
    for (const HoldemAction bad : {HoldemAction{Call},
                                   {Raise, -5},
                                   {Raise, 19},
                                   {Raise, 1000},
                                   {Raise, INT64_MAX},
                                   {Raise, INT64_MIN}})
        EXPECT_FALSE(round.Apply(1, bad));
    EXPECT_FALSE(round.Apply(2, {Check}));
    ASSERT_TRUE(round.Apply(1, {Raise, 50}));
    EXPECT_FALSE(round.Apply(2, {Check}));
    EXPECT_EQ(round.OptionsOf(2).toCall, 50);
    // The next raise must be at least as large as the last one. On a new street the minimum falls
    // back to 20.
    EXPECT_EQ(round.OptionsOf(2).minRaise, 50);
    EXPECT_EQ(round.DefaultAction(2).kind, Fold);
    ASSERT_TRUE(round.Apply(2, {Call}));
    ASSERT_TRUE(round.Apply(3, {Fold}));
    EXPECT_EQ(round.CurrentPhase(), HoldemRound::Phase::Collecting);
    // One step collects the bets and the next deals the flop.
    round.Advance();
    round.Advance();
    EXPECT_EQ(round.Board().size(), 3u);
    EXPECT_EQ(round.Street(), 1);
    EXPECT_EQ(round.DefaultAction(1).kind, Check);
    EXPECT_EQ(round.OptionsOf(1).minRaise, 20);
    Finish(round);
    // Seat 1's aces win the 60 chips seat 2 put in and the blind of seat 3.
    EXPECT_EQ(round.Stack(1), 1010 + 60 + 10);
    EXPECT_EQ(round.Street(), 3);
}

TEST(HoldemRound, TheLastSeatInWinsWithoutShowingAndALeaverTakesItsStack) {
    HoldemRound round = RoundOf({{1, 1010}, {2, 1010}, {3, 1010}}, "As Ks 7d Ah Kh 2h", "2c 5d 9h Js 3s");
    ASSERT_TRUE(round.Apply(1, {Raise, 100}));
    // The blind stays in the pot when a seat leaves.
    EXPECT_EQ(round.Leave(2), 1000);
    EXPECT_EQ(round.ToAct(), std::vector{3});
    ASSERT_TRUE(round.Apply(3, {Fold}));
    Finish(round);
    EXPECT_FALSE(round.IsShowdown());
    EXPECT_TRUE(round.Board().empty());
    // The uncalled raise comes back, and the blinds are won.
    EXPECT_EQ(round.Payouts().size(), 2u);
    EXPECT_EQ(round.Stack(1), 1030);
}

TEST(HoldemRound, ComputerPlayersJudgeTheirCards) {
    core::Random random(7);
    EXPECT_GT(HoldemWinChance(CardsOf("As Ad"), {}, 1, 2000, random), 0.8);
    EXPECT_LT(HoldemWinChance(CardsOf("7d 2c"), {}, 1, 2000, random), 0.4);
    // The cards make a royal flush already, so the chance is exactly 1 whatever is drawn.
    EXPECT_EQ(HoldemWinChance(CardsOf("As Ks"), CardsOf("Qs Js Ts"), 3, 200, random), 1);
}

// The winners of a pot are those of its contenders, or else of the seats left, whose hands no other beats.
void CheckWinners(const HoldemRound& round) {
    const rules::TexasHand board{.cards = round.Board()};
    const auto handOf = [&](int seat) {
        rules::TexasHand hand{.cards = round.Find(seat)->hole};
        // A hand has to be evaluated against the board before the comparer can rank it.
        hand.GetResult(board);
        return hand;
    };
    const rules::TexasHandRankComparer weaker;
    for (const HoldemPayout& payout : round.Payouts()) {
        // An uncalled bet goes back to its owner whatever the cards, so there is no winner to
        // check.
        if (payout.returned)
            continue;
        const SidePot& pot = round.Pots()[payout.pot][payout.side];
        std::vector<int> eligible;
        // A contender may have left after the pot was formed, and such a seat can't win it.
        for (const int seat : pot.contenders)
            if (round.Find(seat)->live)
                eligible.push_back(seat);
        // With all its contenders gone, a pot falls to the best hand among the seats still live.
        if (eligible.empty())
            for (const auto& player : round.Players())
                if (player.live)
                    eligible.push_back(player.seat);
        std::vector<int> best;
        // Hands that tie don't beat each other, so all of them stay in the list and share the pot.
        for (const int seat : eligible)
            if (std::ranges::none_of(eligible,
                                     [&](int other) { return weaker(handOf(seat), handOf(other)); }))
                best.push_back(seat);
        std::vector<int> paid;
        for (const Payment& share : payout.shares)
            paid.push_back(share.seat);
        // The comparison includes order, so shares must be listed in the same seat order as the
        // candidates.
        ASSERT_EQ(paid, best);
    }
}

TEST(HoldemRound, RandomPlayKeepsEveryChipAndPaysTheBestHands) {
    constexpr int MaxBlind = 50;
    PlayManyAtRandom<HoldemRound>(
        10000, MaxBlind,
        [](core::Random& random) {
            const Chips blind = random.Int(1, MaxBlind);
            return HoldemStakes{blind, blind * random.Int(1, 4)};
        },
        ShuffledCards, std::function<void(const HoldemRound&)>(CheckWinners));
}

} // namespace
} // namespace service
