/*
 * Drives a betting game over one shared pot with decks whose leading tiles are fixed, and checks
 * each turn's record against amounts worked out by hand. The seat to act bets on the open tile
 * through Apply, and the chips it wins or loses move between its stack and the pot. When ToAct is
 * empty, Advance settles what remains: it is carried over, split with a lone player or taken by
 * the house. A starting pot comes from outside the stacks, so ChipsOffStacks can end below zero.
 */
#include "service/games/HighLowRound.h"
#include "rules/Notation.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

namespace service {
namespace {

using rules::TileOf;
using rules::TilesOf;
using enum EnumHighLowBet;
using enum rules::HighLowOutcome;
using testing::ElementsAre;

// One shuffle for each time round, each beginning with the tiles given.
std::vector<int> DeckOf(std::initializer_list<std::string_view> shuffles) {
    std::vector<int> deck;
    for (const std::string_view start : shuffles) {
        std::vector<int> shuffle = TilesOf(start);
        // Filling up with the tiles not yet named keeps every shuffle a full set without
        // duplicates.
        for (const int tile : rules::TileSet())
            if (!std::ranges::count(shuffle, tile))
                shuffle.push_back(tile);
        deck.insert(deck.end(), shuffle.begin(), shuffle.end());
    }
    return deck;
}

void Play(HighLowRound& round, int seat, EnumHighLowBet option) {
    // A failed assertion leaves this helper but not the test that called it, so later checks still
    // run.
    ASSERT_EQ(round.ToAct(), std::vector{seat});
    ASSERT_TRUE(round.Apply(seat, {option}));
}

TEST(HighLowRound, PassesWinsAndInsuredLossesMoveThePotAndItCarriesOver) {
    const std::vector<Entrant> entrants{{1, 1000}, {3, 1000}};
    HighLowRound round({.blind = 100, .pot = 700}, entrants, DeckOf({"14 22", "33 66 02 34", "11 00 05 55"}));
    EXPECT_THAT(round.Blinds(), ElementsAre(Payment{1, 100, 900}, Payment{3, 100, 900}));
    EXPECT_EQ(round.Pot(), 900);
    EXPECT_EQ(round.OpenTile(), TileOf(1, 4));
    EXPECT_FALSE(round.Apply(3, {betPass}));
    EXPECT_FALSE(round.Apply(1, {betTwin})) << "twin needs a double";
    EXPECT_FALSE(round.Apply(1, {betFold}));

    Play(round, 1, betPass);
    EXPECT_EQ(round.Turns().back().next, 3);
    EXPECT_EQ(round.OpenTile(), TileOf(1, 4)) << "a pass leaves the tile to the next seat";
    Play(round, 3, betLow);
    Play(round, 1, betHigh);
    Play(round, 3, betQiu);
    EXPECT_EQ(round.TimeRound(), 2);
    EXPECT_EQ(round.LegalActions(1).size(), 6) << "twin after a double";
    Play(round, 1, betTwin);
    Play(round, 3, betZero);

    // The stake is a share of the pot, rounded down and capped by the stack. Low and high stake a
    // quarter (1250 / 4 = 312), qiu half (1406 / 2 = 703), zero a third (112 / 3 = 37) and twin
    // the whole pot, while a pass costs the blind and turns no second tile. An insured loss pays
    // half its stake, 156 of 312. Where the cap applies, as with 650 for 703, the turn is all in.
    // A next of 0 marks the last turn of a time round.
    const struct {
        int seat;
        EnumHighLowBet option;
        int second;
        rules::HighLowOutcome outcome;
        Chips value, stake, amount, potAfter, stackAfter;
        bool allIn;
        int next;
    } expected[] = {
        {1, betPass, rules::hiddenTile, Lose, 100, 100, 100, 1000, 800, false, 3},
        {3, betLow, TileOf(2, 2), Lose, 250, 250, 250, 1250, 650, false, 0},
        {1, betHigh, TileOf(6, 6), LoseInsured, 312, 312, 156, 1406, 644, false, 3},
        {3, betQiu, TileOf(3, 4), Win, 703, 650, 650, 756, 1300, true, 0},
        {1, betTwin, TileOf(0, 0), Win, 756, 644, 644, 112, 1288, true, 3},
        {3, betZero, TileOf(5, 5), Lose, 37, 37, 37, 149, 1263, false, 0},
    };
    ASSERT_EQ(round.Turns().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const HighLowTurn& turn = round.Turns()[i];
        const auto& want = expected[i];
        EXPECT_EQ(turn.seat, want.seat);
        EXPECT_EQ(turn.option, want.option);
        EXPECT_EQ(turn.second, want.second);
        EXPECT_EQ(turn.outcome, want.outcome);
        EXPECT_EQ(turn.value, want.value);
        EXPECT_EQ(turn.stake, want.stake);
        EXPECT_EQ(turn.amount, want.amount);
        EXPECT_EQ(turn.potAfter, want.potAfter);
        EXPECT_EQ(turn.stackAfter, want.stackAfter);
        EXPECT_EQ(turn.allIn, want.allIn);
        EXPECT_EQ(turn.next, want.next);
        EXPECT_FALSE(turn.exterminator);
    }

    EXPECT_TRUE(round.ToAct().empty());
    round.Advance();
    ASSERT_TRUE(round.Finished());
    EXPECT_EQ(round.Ending()->carried, 149);
    // The stacks ended 551 above their start, since the pot brought in 700 chips and still holds
    // 149.
    EXPECT_EQ(round.ChipsOffStacks(), 149 - 700);
}

TEST(HighLowRound, AWinThatEmptiesThePotEndsTheGame) {
    const std::vector<Entrant> lone{{4, 500}};
    HighLowRound round({.blind = 100}, lone, DeckOf({"33 06"}));
    // One option more than after 1|1, because 3|3 is a double and also has six pips.
    EXPECT_EQ(round.LegalActions(4).size(), 7);
    Play(round, 4, betSix);
    EXPECT_TRUE(round.Turns().back().exterminator);
    // The pot was just the seat's own blind of 100, so winning it all brings the stack back to
    // 500.
    EXPECT_EQ(round.Stack(4), 500);
    EXPECT_TRUE(round.ToAct().empty());
    round.Advance();
    EXPECT_FALSE(round.Ending()->split);
    EXPECT_EQ(round.ChipsOffStacks(), 0);
}

TEST(HighLowRound, ALonePlayerSharesThePotWithTheHouse) {
    const std::vector<Entrant> lone{{4, 500}};
    HighLowRound round({.blind = 100, .pot = 301}, lone, DeckOf({"14"}));
    for (int time = 0; time < HighLowRound::TimesRound; ++time)
        Play(round, 4, round.DefaultAction(4).option);
    round.Advance();
    // Three passes at 100 raise the pot from 401 to 701. The player gets the odd chip, 351, on top
    // of the 100 still in its stack.
    EXPECT_EQ(round.Ending()->split, (Payment{4, 351, 451}));
    EXPECT_EQ(round.Ending()->houseTake, 350);
    EXPECT_EQ(round.ChipsOffStacks(), 350 - 301);
}

TEST(HighLowRound, ALeaverHandsTheOpenTileOnAndTheLastLeaverTheHouseThePot) {
    const std::vector<Entrant> entrants{{1, 1000}, {2, 150}, {5, 1000}};
    HighLowRound round({.blind = 100, .pot = 60}, entrants, DeckOf({"14 03"}));
    Play(round, 1, betPass);
    // Seat 2 gets back what the blind left it, and its unplayed turn goes to seat 5 with the same
    // tile.
    EXPECT_EQ(round.Leave(2), 50);
    EXPECT_EQ(round.ToAct(), std::vector{5});
    EXPECT_EQ(round.OpenTile(), TileOf(1, 4));
    EXPECT_EQ(round.Leave(1), 800);
    EXPECT_EQ(round.Leave(5), 900);
    round.Advance();
    // The pot is 60 from the start, three blinds and seat 1's pass: 60 + 300 + 100.
    EXPECT_EQ(round.Ending()->houseTake, 460);
}

TEST(HighLowRound, ASeatWithNoChipsLeftIsPassedOver) {
    const std::vector<Entrant> entrants{{1, 100}, {2, 1000}};
    HighLowRound round({.blind = 100, .pot = 800}, entrants, DeckOf({"14"}));
    // The blind took seat 1's last 100 chips, so the first turn falls to seat 2.
    EXPECT_EQ(round.ToAct(), std::vector{2});
}

TEST(HighLowRound, RandomPlay) {
    PlayManyAtRandom<HighLowRound>(10'000, 100, [](core::Random& random) {
        return HighLowStakes{.blind = 100, .pot = random.Chance(0.5) ? 0 : random.Int(1, 5000)};
    });
}

TEST(HighLowComputer, KeepsMoreChipsThanAPlayerWhoPicksAtRandom) {
    core::Random random(5);
    Chips computer = 0, chance = 0;
    for (int game = 0; game < 2000; ++game) {
        const std::vector<Entrant> entrants{{1, 5000}, {2, 5000}};
        HighLowRound round({.blind = 100, .pot = 2000}, entrants, ShuffledTiles(random));
        while (!round.ToAct().empty()) {
            const int seat = round.ToAct().front();
            const auto actions = round.LegalActions(seat);
            round.Apply(seat, seat == 1 ? Decide(round.ViewOf(seat), {}, random)
                                        : actions[std::size_t(random.Int(0, int(actions.size()) - 1))]);
        }
        computer += round.Stack(1) - 5000;
        chance += round.Stack(2) - 5000;
    }
    // The 2000 chips already in the pot can put both seats ahead, so the computer is measured
    // against its opponent and not against zero.
    EXPECT_GT(computer, chance);
}

} // namespace
} // namespace service
