#include "service/games/BaccaratRound.h"
#include "rules/Notation.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

#include <set>

namespace service {
namespace {

using rules::BaccaratArea;
using enum rules::BaccaratArea;
using testing::ElementsAre;
using testing::IsEmpty;

const BaccaratStakes Stakes{BaccaratChips(100)};

// The player side gets 36 and 00, worth 9; the banker side 13 and 00, worth 4.
BaccaratRound PlayerNineAgainstFour(std::span<const Entrant> entrants) {
    return {Stakes, entrants, rules::TilesOf("36 13 00 ?? 22")};
}

TEST(BaccaratRound, PaysEachWinningAreaWithItsOddsAndTakesTheRest) {
    const std::vector<Entrant> entrants{{1, 1000}, {3, 1000}, {5, 50}};
    BaccaratRound round(Stakes, entrants, rules::TilesOf("36 13 00 11"));
    EXPECT_THAT(round.ViewOf(5).firstTiles, ElementsAre(rules::TileOf(3, 6), rules::TileOf(1, 3)));
    ASSERT_TRUE(round.Enter({8, 700}));
    ASSERT_TRUE(round.Apply(1, {Player9, 200}));
    ASSERT_TRUE(round.Apply(3, {Banker, 400}));
    ASSERT_TRUE(round.Apply(8, {Player, 600}));
    EXPECT_THAT(round.ToAct(), ElementsAre(5));
    EXPECT_EQ(round.ChipsOffStacks(), 1200);
    round.Advance();

    ASSERT_TRUE(round.Finished());
    EXPECT_THAT(round.ToAct(), IsEmpty());
    // The house pays the side first, then the side's nine.
    ASSERT_EQ(round.Payouts().size(), 2u);
    EXPECT_EQ(round.Payouts()[0].bet.place, 8);
    EXPECT_EQ(round.Payouts()[0].amount, 1200);
    EXPECT_EQ(round.Payouts()[1].bet.place, 1);
    EXPECT_EQ(round.Payouts()[1].amount, 2000);
    EXPECT_EQ(round.Stack(1), 2800);
    EXPECT_EQ(round.Stack(3), 600);
    EXPECT_EQ(round.Stack(8), 1300);
    EXPECT_EQ(round.HouseTakes(), 400);
    EXPECT_EQ(round.HousePays(), 600 + 1800);
    EXPECT_EQ(round.ChipsOffStacks(), 400 - 2400);
}

TEST(BaccaratRound, RefusesWhatTheTableDoesNotAllow) {
    const std::vector<Entrant> entrants{{2, 500}};
    BaccaratRound round = PlayerNineAgainstFour(entrants);
    for (const BaccaratAction& wrong : {BaccaratAction{Player, 150},
                                        {Player, 600},
                                        {Banker, 0},
                                        {BaccaratArea(13), 100},
                                        {BaccaratArea(-1), 100}})
        EXPECT_FALSE(round.Apply(2, wrong));
    EXPECT_FALSE(round.Apply(4, {Player, 100}));
    EXPECT_FALSE(round.Enter({7, 100})) << "a seat";
    ASSERT_TRUE(round.Enter({9, 100}));
    EXPECT_FALSE(round.Enter({9, 100})) << "twice";
    EXPECT_EQ(round.LegalActions(9).size(), 1u + 12u);

    ASSERT_TRUE(round.Apply(2, {Draw, 400}));
    EXPECT_FALSE(round.Apply(2, {Draw, 100})) << "one bet a round";
    EXPECT_THAT(round.LegalActions(2), IsEmpty());
    EXPECT_EQ(round.Stack(2), 100);

    round.Advance();
    EXPECT_FALSE(round.Apply(9, {Player, 100}));
    EXPECT_FALSE(round.Enter({10, 100}));
    EXPECT_EQ(round.Stack(2), 100);
}

TEST(BaccaratRound, ALeaverTakesTheStakeAlongUntilTheWindowCloses) {
    const std::vector<Entrant> entrants{{1, 1000}, {2, 1000}};
    BaccaratRound round = PlayerNineAgainstFour(entrants);
    ASSERT_TRUE(round.Apply(1, {Player, 800}));
    ASSERT_TRUE(round.Apply(2, {Player, 800}));
    EXPECT_EQ(round.Leave(1), 1000);
    EXPECT_EQ(round.ChipsOffStacks(), 800);
    round.Advance();
    EXPECT_EQ(round.Leave(2), 1000 + 800);
    EXPECT_EQ(round.Leave(2), 0);
}

// Places come and go at random, guests among them, and bets are made at random, by the computer players'
// rule and by default; every chip stays accounted for and every round ends.
TEST(BaccaratRound, RandomPlayWithGuests) {
    constexpr int Rounds = 10000;
    constexpr int StepLimit = 200;
    int guestWins = 0;
    for (int seed = 0; seed < Rounds && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        core::Random random(seed);
        const BaccaratStakes stakes{BaccaratChips(random.Int(1, 50))};
        std::vector<Entrant> entrants;
        for (int seat = 1; seat <= BaccaratRound::MaxPlayers; ++seat)
            if (random.Chance(0.5))
                entrants.push_back({seat, random.Int(0, 1000)});
        const std::vector<int> deck = ShuffledTiles(random);
        BaccaratRound round(stakes, entrants, deck);

        std::set<int> present;
        Chips brought = 0;
        Chips takenAway = 0;
        for (const Entrant& entrant : entrants) {
            present.insert(entrant.seat);
            brought += entrant.stack;
        }
        for (int step = 0; !round.Finished(); ++step) {
            ASSERT_LT(step, StepLimit);
            const std::vector<int> toAct = round.ToAct();
            if (random.Chance(0.2)) {
                const Entrant guest{BaccaratRound::MaxPlayers + random.Int(1, 30), random.Int(0, 1000)};
                ASSERT_EQ(round.Enter(guest), !present.contains(guest.seat));
                if (present.insert(guest.seat).second)
                    brought += guest.stack;
            } else if (random.Chance(0.03) && !present.empty()) {
                const int leaver = *std::next(present.begin(), random.Int(0, int(present.size()) - 1));
                takenAway += round.Leave(leaver);
                present.erase(leaver);
            } else if (toAct.empty() || random.Chance(0.05)) {
                round.Advance();
            } else {
                const int place = toAct[std::size_t(random.Int(0, int(toAct.size()) - 1))];
                const BaccaratAction action = RandomAction(round, place, random);
                ASSERT_TRUE(round.Apply(place, action));
                ASSERT_FALSE(round.Apply(place, action));
            }

            Chips counted = takenAway + round.ChipsOffStacks();
            for (const int place : present) {
                ASSERT_GE(round.Stack(place), 0);
                counted += round.Stack(place);
            }
            ASSERT_EQ(counted, brought);
            for (const int place : present)
                ASSERT_EQ(round.ViewOf(place).firstTiles, (std::array{deck[0], deck[1]}));
        }
        for (const BaccaratPayout& payout : round.Payouts()) {
            guestWins += payout.bet.place > BaccaratRound::MaxPlayers ? 1 : 0;
            ASSERT_EQ(payout.amount, rules::BaccaratReturn(*round.Result(), payout.bet.area,
                                                           payout.bet.amount, stakes.odds));
        }
    }
    EXPECT_GT(guestWins, Rounds / 10) << "guests hardly ever won";
}

TEST(BaccaratComputer, BetsOnlyWhatItCanPayAndKeepsMostOfItsStack) {
    core::Random random(5);
    for (int trial = 0; trial < 2000; ++trial) {
        const BaccaratView view{{0, 1}, BaccaratChips(100), random.Int(0, 3000), true, {}};
        const Personality personality{random.Real(), random.Real(), random.Real(), random.Real()};
        const BaccaratAction action = Decide(view, personality, random);
        if (action.IsPass())
            continue;
        EXPECT_TRUE(rules::IsBaccaratArea(int(action.area)));
        EXPECT_LE(action.amount, view.stack);
        EXPECT_TRUE(action.amount == 100 || action.amount * 4 <= view.stack)
            << action.amount << ' ' << view.stack;
    }
}

} // namespace
} // namespace service
