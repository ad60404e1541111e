#include "service/games/BDaduRound.h"
#include "service/games/ComputerPlayer.h"

#include <gmock/gmock.h>

#include <set>

namespace service {
namespace {

using namespace rules::DiceBet;
using testing::ElementsAre;
using testing::FieldsAre;

const BDaduStakes Stakes{{100, 200, 400, 600, 800, 1000}};

TEST(BDaduRound, TheChipsComeFromTheSmallestBuyIn) {
    EXPECT_THAT(BDaduStakesOf(5000).chipValues, ElementsAre(500, 1000, 2000, 3000, 4000, 5000));
}

TEST(BDaduRound, RefusesWhatTheBoardDoesNotAllow) {
    const std::vector<Entrant> entrants{{1, 1000}, {2, 5000, true}, {9, 150}};
    BDaduRound round(Stakes, entrants, {{1, 2, 3}});
    const struct {
        int place;
        BDaduBet bet;
        bool accepted;
    } steps[] = {
        {1, {Big, 300}, false},                                     // Not a chip.
        {1, {51, 100}, false},                                      // Not a kind.
        {1, {-1, 100}, false},                                      // Nor this.
        {4, {Big, 100}, false},                                     // Nobody sits there.
        {9, {Big, 200}, false},                                     // More than the stack.
        {9, {Big, 100}, true},                                      // A spectator bets like a seat.
        {1, {Big, 1000}, true},                                     // All of it.
        {1, {Small, 100}, false},                                   // Once a round.
        {2, {Single1, 100}, true},      {2, {Single1, 200}, false}, // Never twice on one kind.
        {2, {Single1 + 1, 200}, true},  {2, {}, true},              // Done with one bet to spare.
        {2, {Single1 + 2, 200}, false},
    };
    for (const auto& [place, bet, accepted] : steps) {
        SCOPED_TRACE(testing::Message() << place << " " << bet.kind << " " << bet.stake);
        const Chips before = round.Stack(place);
        ASSERT_EQ(round.Apply(place, bet), accepted);
        if (!accepted) {
            EXPECT_EQ(round.Stack(place), before);
        }
    }
    EXPECT_THAT(round.ToAct(), ElementsAre());
    EXPECT_EQ(round.ChipsOffStacks(), 100 + 1000 + 100 + 200);
    EXPECT_EQ(round.Stack(1), 0);
}

TEST(BDaduRound, ATripleTakesBigAndSmallAndPaysTheRestInBoardOrder) {
    const std::vector<Entrant> entrants{{2, 10000, true}, {3, 10000}, {12, 10000}};
    BDaduRound round(Stakes, entrants, {{3, 3, 3}});
    for (const auto& [place, bet] : std::vector<std::pair<int, BDaduBet>>{{2, {Single1 + 2, 100}},
                                                                          {3, {Big, 1000}},
                                                                          {2, {Triple, 200}},
                                                                          {12, {Small, 400}},
                                                                          {2, {Big, 600}}})
        ASSERT_TRUE(round.Apply(place, bet));
    ASSERT_TRUE(round.ToAct().empty());
    round.Advance();

    const BDaduResult& result = round.Result().value();
    EXPECT_EQ(result.taken, 1000 + 400 + 600);
    EXPECT_THAT(result.losingKinds, ElementsAre(Big, Small));
    EXPECT_EQ(result.paid, 200 * 40 + 100 * 3);
    // 10000 less 900 staked, then the triple's 8200 and the single's 400.
    EXPECT_THAT(result.winnings, ElementsAre(FieldsAre(2, Triple, 200, 8200, 17300),
                                             FieldsAre(2, Single1 + 2, 100, 400, 17700)));
    EXPECT_EQ(round.Stack(3), 9000);
    EXPECT_EQ(round.HouseGain(), 2000 - 8300);
    EXPECT_EQ(round.ChipsOffStacks(), round.HouseGain());
}

// Three bets are the VIP's own: whoever is given the place after the VIP has left bets once.
TEST(BDaduRound, TheVipAllowanceLeavesWithThePlayer) {
    const std::vector<Entrant> entrants{{1, 1000}, {8, 1000, true}};
    BDaduRound round(Stakes, entrants, {{6, 6, 5}});
    EXPECT_EQ(round.ViewOf(8).betsLeft, 3);
    ASSERT_TRUE(round.Apply(8, {Big, 100}));
    round.Leave(8);
    ASSERT_TRUE(round.Enter({8, 1000}));
    EXPECT_EQ(round.ViewOf(8).betsLeft, 1);
    EXPECT_TRUE(round.Apply(8, {Big, 100}));
    EXPECT_FALSE(round.Apply(8, {Small, 100}));
    ASSERT_TRUE(round.Enter({9, 1000, true}));
    EXPECT_EQ(round.ViewOf(9).betsLeft, 3);
}

TEST(BDaduRound, ALeaverTakesItsBetsOnlyBeforeTheDiceAreSeen) {
    const std::vector<Entrant> entrants{{1, 1000}, {8, 1000}};
    BDaduRound round(Stakes, entrants, {{6, 6, 5}});
    ASSERT_TRUE(round.Apply(1, {Big, 400}));
    ASSERT_TRUE(round.Apply(8, {Big, 400}));
    EXPECT_EQ(round.Leave(1), 1000);
    EXPECT_FALSE(round.Apply(1, {}));
    round.Advance();
    EXPECT_EQ(round.Leave(8), 1400);
    EXPECT_EQ(round.Leave(8), 0);
}

// Seats and many spectators bet at random, some as computer players do, some out of turn or beyond the rules;
// some leave. Every round ends, and no chip appears or goes but to and from the house.
TEST(BDaduRound, RandomPlay) {
    constexpr int Rounds = 10000;
    for (int seed = 0; seed < Rounds && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        core::Random random(seed);
        BDaduStakes stakes = BDaduStakesOf(random.Int(1, 50) * 1000);
        std::vector<Entrant> entrants;
        for (int place = 1; place <= BDaduRound::MaxPlayers; ++place)
            if (random.Chance(place <= 6 ? 0.7 : 0.15))
                entrants.push_back(
                    {place, random.Chance(0.1) ? 0 : random.Int(0, 40) * stakes.chipValues[0]});
        for (Entrant& entrant : entrants)
            entrant.vip = random.Chance(0.2);
        const rules::DiceRoll roll{{random.Int(1, 6), random.Int(1, 6), random.Int(1, 6)}};
        BDaduRound round(stakes, entrants, roll);

        Chips before = 0, takenAway = 0;
        std::set<int> gone;
        for (const Entrant& entrant : entrants)
            before += entrant.stack;
        const auto conserved = [&] {
            Chips after = takenAway + round.ChipsOffStacks();
            for (const Entrant& entrant : entrants) {
                EXPECT_GE(round.Stack(entrant.seat), 0);
                after += round.Stack(entrant.seat);
            }
            return after == before;
        };
        for (int step = 0; !round.Finished(); ++step) {
            ASSERT_LT(step, 1000);
            ASSERT_TRUE(conserved());
            const std::vector<int> toAct = round.ToAct();
            if (toAct.empty() || random.Chance(0.01)) {
                round.Advance();
                continue;
            }
            const int place = toAct[std::size_t(random.Int(0, int(toAct.size()) - 1))];
            const BDaduView view = round.ViewOf(place);
            ASSERT_GT(view.betsLeft, 0);
            const double whim = random.Real();
            if (whim < 0.02) {
                takenAway += round.Leave(place);
                gone.insert(place);
            } else if (whim < 0.04) {
                const Entrant guest{random.Int(7, BDaduRound::MaxPlayers),
                                    random.Int(1, 20) * stakes.chipValues[0]};
                const bool listed = std::ranges::count(entrants, guest.seat, &Entrant::seat) > 0;
                const bool present = listed && !gone.contains(guest.seat);
                ASSERT_EQ(round.Enter(guest), !present);
                if (!present) {
                    if (!listed)
                        entrants.push_back(guest);
                    gone.erase(guest.seat);
                    before += guest.stack;
                }
            } else if (whim < 0.5) {
                ASSERT_TRUE(round.Apply(place, Decide(view, Personality::Of(std::to_string(place)), random)));
            } else if (whim < 0.6) {
                const BDaduBet nonsense{random.Int(-2, 53), random.Int(-1, 12) * stakes.chipValues[0] / 2};
                const auto legal = round.LegalActions(place);
                ASSERT_EQ(round.Apply(place, nonsense), std::ranges::count(legal, nonsense) > 0);
            } else {
                const auto legal = round.LegalActions(place);
                ASSERT_TRUE(round.Apply(place, legal[std::size_t(random.Int(0, int(legal.size()) - 1))]));
            }
        }
        ASSERT_TRUE(conserved());
        const BDaduResult& result = *round.Result();
        Chips paid = 0;
        for (const BDaduWinning& winning : result.winnings) {
            EXPECT_EQ(winning.returned, winning.stake + rules::DicePayout(roll, winning.kind, winning.stake));
            paid += winning.returned - winning.stake;
        }
        EXPECT_EQ(paid, result.paid);
        EXPECT_TRUE(std::ranges::is_sorted(result.winnings, {}, &BDaduWinning::kind));
    }
}

} // namespace
} // namespace service
