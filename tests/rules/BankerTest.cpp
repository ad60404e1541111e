/*
 * Checks games in which each player is measured against a banker, and how the bank then pays.
 * Hands written as text are classified first, BQiuResult and BCemeResult compare player with
 * banker to give an outcome and a multiple, and SettleBank turns stakes with such results into
 * returned chips and the banker's gain. The settlement is tried on worked examples and then on
 * generated claims, where the chips must add up.
 */
#include "rules/BankerRules.h"
#include "rules/Notation.h"

#include <gmock/gmock.h>

namespace rules {
namespace {

using testing::ElementsAre;
using enum BankerResult::Outcome;

QiuHand Hand(std::string_view text) {
    return ToQiuHand(TilesOf(text));
}

// The first two tiles make the hand, so the text must name at least two.
CemeHand Ceme(std::string_view text) {
    const std::vector<int> tiles = TilesOf(text);
    return CemeHandOf(tiles[0], tiles[1]);
}

TEST(BankerQiuQiu, PairsMeetPairsAndSpecialsOutrankThem) {
    // The tiles form two pairs in the order written, each scored as its pips modulo 10. "45 00 12
    // 03" gives 9 and 6. The wins over a plain hand by pairs alone have multiple 1, and those won
    // by a special hand have 2.
    const struct {
        const char *player, *banker;
        BankerResult result;
    } cases[] = {
        {"45 00 12 03", "44 00 13 01", {Win, 1}}, // 9 and 6 against 8 and 5
        {"12 03 45 00", "44 00 13 01", {Win, 1}}, // the order of the pairs does not matter
        {"45 00 12 03", "36 00 01 11", {Win, 1}}, // one better, the other equal
        {"45 00 12 03", "34 01 16 00", {Draw}},   // one better, one worse
        {"45 00 12 03", "36 00 13 11", {Lose}},   // equal pairs go to the banker
        {"44 00 13 01", "45 00 12 03", {Lose}},
        {"00 11 22 33", "45 00 12 03", {Win, 2}}, // twin
        {"00 11 22 33", "33 06 24 15", {Lose}},   // twin against six
        {"33 06 24 15", "00 11 22 33", {Win, 2}},
        {"33 06 24 15", "33 06 24 15", {Lose}},   // equal specials go to the banker
        {"66 46 55 56", "66 56 55 06", {Win, 2}}, // 43 pips over a big hand
        {"45 00 12 03", "00 01 03 05", {Lose}},   // a banker's small hand beats every plain one
        {"36 00 45 55", "36 00 45 55", {Lose}},   // double nine on both sides
    };
    for (const auto& [player, banker, result] : cases) {
        SCOPED_TRACE(std::string(player) + " against " + banker);
        EXPECT_EQ(BQiuResult(Hand(player), Hand(banker)), result);
    }
}

TEST(BankerCeme, TiesGoToTheBankerAndTheTableAndPracticeMultiplesDiffer) {
    EXPECT_EQ(Ceme("06 15"), (CemeHand{CemeRank::Six}));
    EXPECT_EQ(Ceme("11 22"), (CemeHand{CemeRank::Twin}));
    // 9 and 6 pips make 15, which scores 5.
    EXPECT_EQ(Ceme("45 33"), (CemeHand{CemeRank::Plain, 5}));
    // In order, the multiples are for a six, a twin, a nine and any other win. The cases without
    // this argument show 3, 2, 1 and 1, so a winning nine such as "45 00" against "35 00" counts 1
    // at the table and 2 in practice.
    const CemeMultiples practice{4, 3, 2, 1};
    const struct {
        const char *player, *banker;
        BankerResult table, practice;
    } cases[] = {
        {"45 00", "35 00", {Win, 1}, {Win, 2}}, {"45 33", "14 00", {Lose}, {Lose}},
        {"04 01", "03 01", {Win, 1}, {Win, 1}}, {"11 22", "45 00", {Win, 2}, {Win, 3}},
        {"11 22", "00 33", {Lose}, {Lose}},     {"06 15", "00 33", {Win, 3}, {Win, 4}},
        {"06 15", "24 33", {Lose}, {Lose}},     {"45 00", "06 15", {Lose}, {Lose}},
    };
    for (const auto& [player, banker, table, practiceResult] : cases) {
        SCOPED_TRACE(std::string(player) + " against " + banker);
        EXPECT_EQ(BCemeResult(Ceme(player), Ceme(banker)), table);
        EXPECT_EQ(BCemeResult(Ceme(player), Ceme(banker), practice), practiceResult);
    }
}

TEST(Bank, TheHousePaysInFullAndAShortBankCutsEveryWinAlike) {
    const std::vector<BankClaim> claims{{100, {Lose}}, {100, {Win, 1}}, {200, {Win, 2}}, {50, {Draw}}};
    // A bank of -1 means the house, which has no limit. It takes in 100 and pays out 100 + 400, a
    // gain of -400.
    const BankSettlement house = SettleBank(-1, claims);
    EXPECT_THAT(house.returned, ElementsAre(0, 200, 600, 50));
    EXPECT_EQ(house.bankerGain, -400);

    // The bank's 50 and the lost stake of 100 make 150 to meet wins of 500, so each win is cut to
    // 30 percent: 100 becomes 30 and 400 becomes 120. Stakes of winners still come back whole.
    const BankSettlement shortBank = SettleBank(50, claims);
    EXPECT_THAT(shortBank.won, ElementsAre(0, 30, 120, 0));
    EXPECT_THAT(shortBank.returned, ElementsAre(0, 130, 320, 50));
    EXPECT_EQ(shortBank.bankerGain, -50);

    EXPECT_EQ(SettleBank(500, claims).bankerGain, -400);
    // With nothing in the bank and no losing stake there is nothing to win, but each winner keeps
    // the stake.
    EXPECT_EQ(SettleBank(0, {{7, {Win, 3}}, {7, {Win, 3}}, {5, {Win, 1}}}).returned,
              (std::vector<BankChips>{7, 7, 5}));
}

TEST(Bank, NoChipIsMadeOrLostWhateverTheClaims) {
    // Unsigned arithmetic wraps by definition, so the sequence is the same everywhere. The shift
    // keeps the upper 31 bits, which fit an int without a sign, and the result lies from 0 to
    // below - 1.
    std::uint64_t state = 1;
    const auto next = [&](int below) {
        return int((state = state * 6364136223846793005u + 1442695040888963407u) >> 33) % below;
    };
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<BankClaim> claims(next(7) + 1);
        BankChips staked = 0;
        for (BankClaim& claim : claims) {
            claim = {next(1000) + 1, {BankerResult::Outcome(next(3)), 0}};
            // The outcome must be set first, since only a win takes a multiple, from 1 to 3; the
            // other outcomes get 0.
            claim.result.multiple = claim.result.outcome == Win ? next(3) + 1 : 0;
            staked += claim.stake;
        }
        // About one trial in four plays against the house; the rest have a bank of 0 to 2999, so
        // that short banks occur often.
        const BankChips bank = next(4) == 0 ? -1 : next(3000);
        const BankSettlement settlement = SettleBank(bank, claims);
        BankChips back = 0;
        for (const BankChips returned : settlement.returned)
            back += returned;
        ASSERT_EQ(back + settlement.bankerGain, staked);
        // A limited bank may be emptied but not overdrawn. The house is left out because its -1 is
        // a marker and not an amount.
        if (bank >= 0) {
            ASSERT_GE(bank + settlement.bankerGain, 0);
        }
    }
}

} // namespace
} // namespace rules
