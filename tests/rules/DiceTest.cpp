/*
 * Checks which bets a roll of three dice wins and what they pay. Bet kinds are consecutive
 * integers, so the tests reach a face or a total by its offset from the first kind of its group.
 * One test gathers the paying kinds in a map, so it fails on a kind that pays wrongly as well as
 * on one that is missing.
 */
#include "rules/DiceBets.h"

#include <gmock/gmock.h>

#include <map>

namespace rules {
namespace {

using namespace DiceBet;

// Faces are compared in the order given, so pass them as PairFaces lists them: Pair(4, 6) serves
// the roll 6, 4, 4 too. Faces that are not listed give None.
constexpr int Pair(int first, int second) {
    for (int index = 0; index < int(PairFaces.size()); ++index)
        if (PairFaces[std::size_t(index)] == std::array{first, second})
            return Pair12 + index;
    return None;
}

// Every kind that wins, with its multiplier.
std::map<int, int> Winners(DiceRoll roll) {
    std::map<int, int> winners;
    // The scan begins below zero and runs two past Last, so a kind out of range that paid would
    // show up as an extra entry.
    for (int kind = -1; kind <= Last + 2; ++kind)
        if (const int multiplier = DiceMultiplier(roll, kind); multiplier > 0)
            winners[kind] = multiplier;
    return winners;
}

TEST(Dice, EachRollPaysExactlyItsKinds) {
    // A face is offset by itself less one and a total by itself less four: for 3, 3, 3 the faces
    // sit at + 2 and the total of 9 at Number4 + 5.
    const struct {
        DiceRoll roll;
        std::map<int, int> winners;
    } cases[] = {
        // Sums, doubles and singles win on a triple; Big, Small and the pairs do not.
        {{3, 3, 3}, {{Triple, 40}, {Triple1 + 2, 80}, {Double1 + 2, 11}, {Number4 + 5, 6}, {Single1 + 2, 3}}},
        {{1, 1, 2},
         {{Double1, 11}, {Pair(1, 2), 6}, {Single1, 2}, {Single1 + 1, 1}, {Number4, 60}, {Small, 1}}},
        // 18 has no kind.
        {{6, 6, 6}, {{Triple, 40}, {Triple1 + 5, 80}, {Double1 + 5, 11}, {Single1 + 5, 3}}},
        {{4, 5, 6},
         {{Pair(4, 5), 6},
          {Pair(4, 6), 6},
          {Pair(5, 6), 6},
          {Number4 + 11, 18},
          {Big, 1},
          {Single1 + 3, 1},
          {Single1 + 4, 1},
          {Single1 + 5, 1}}},
        {{6, 4, 4},
         {{Pair(4, 6), 6},
          {Double1 + 3, 11},
          {Single1 + 3, 2},
          {Single1 + 5, 1},
          {Number4 + 10, 12},
          {Big, 1}}},
        {{5, 6, 6},
         {{Pair(5, 6), 6},
          {Double1 + 5, 11},
          {Single1 + 4, 1},
          {Single1 + 5, 2},
          {Number4 + 13, 60},
          {Big, 1}}},
        {{2, 1, 2},
         {{Pair(1, 2), 6}, {Double1 + 1, 11}, {Single1, 1}, {Single1 + 1, 2}, {Number4 + 1, 20}, {Small, 1}}},
    };
    for (const auto& [roll, winners] : cases) {
        SCOPED_TRACE(roll.Total());
        EXPECT_EQ(Winners(roll), winners);
    }
}

// Small is 4 to 10 and Big 11 to 17, a triple neither; a total of 10 or 11 must fall on its side.
TEST(Dice, SmallAndBigMeetBetweenTenAndEleven) {
    // The triples total 6 and 15, inside the two ranges, so their totals alone would let them win.
    const struct {
        DiceRoll roll;
        bool small, big;
    } cases[] = {
        {{1, 1, 2}, true, false},  {{2, 3, 5}, true, false},  {{3, 3, 4}, true, false},
        {{1, 4, 6}, false, true},  {{5, 5, 1}, false, true},  {{5, 6, 6}, false, true},
        {{2, 2, 2}, false, false}, {{5, 5, 5}, false, false},
    };
    for (const auto& [roll, small, big] : cases) {
        SCOPED_TRACE(roll.Total());
        EXPECT_EQ(DiceMultiplier(roll, Small), small ? 1 : 0);
        EXPECT_EQ(DiceMultiplier(roll, Big), big ? 1 : 0);
    }
}

TEST(Dice, TheSumsPayBySymmetry) {
    // A total and 21 less that total pay alike: 4 and 17 pay 60, 8 and 13 pay 8.
    const std::map<int, int> expected{{4, 60}, {5, 20}, {6, 18}, {7, 12},  {8, 8},   {9, 6},   {10, 6},
                                      {11, 6}, {12, 6}, {13, 8}, {14, 12}, {15, 18}, {16, 20}, {17, 60}};
    for (int first = 1; first <= 6; ++first)
        for (int second = 1; second <= 6; ++second)
            for (int third = 1; third <= 6; ++third) {
                const DiceRoll roll{{first, second, third}};
                // Rolls of 3 and 18 match no total here, so all their sums must pay 0.
                for (int total = 4; total <= 17; ++total)
                    EXPECT_EQ(DiceMultiplier(roll, Number4 + total - 4),
                              roll.Total() == total ? expected.at(total) : 0);
            }
}

TEST(Dice, NothingComesOfAStakeOfZeroOrLess) {
    const DiceRoll roll{{1, 1, 1}};
    EXPECT_EQ(DicePayout(roll, Triple1, 100.0), 8000.0);
    EXPECT_EQ(DicePayout<long long>(roll, Single1, 7), 21);
    // Triple1 wins on this roll, so the stake alone brings the payout to 0.
    for (const double stake : {0.0, -5.0})
        EXPECT_EQ(DicePayout(roll, Triple1, stake), 0.0);
    EXPECT_EQ(DicePayout(roll, Big, 100.0), 0.0);
}

} // namespace
} // namespace rules
