#include "service/games/BankerRound.h"
#include "rules/Notation.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

namespace service {
namespace {

using rules::TilesOf;
using testing::ElementsAre;
using Kind = BankerAction::Kind;

constexpr Chips Blind = 10, Bet = 100;

BankerStakes QiuStakes(bool vip = false) {
    return {BankerGame::BQiu, Blind, Bet, vip};
}

// 9 and 6, 9 and 8, a hand that splits best as 9 and 7 but may be played as 8 and 8, and 9 and 7.
const std::vector<int> QiuDeck = TilesOf("45 00 12 03 13 05 06 02 26 55 34 01 11 22 14 23");

void Deal(BankerRound& round) {
    while (!round.Finished() && round.ToAct().empty())
        round.Advance();
}

BankerAction Split(std::string_view tiles) {
    return {Kind::Ready, 0, rules::ToQiuHand(TilesOf(tiles))};
}

std::vector<int> StacksAfter(const BankerRound& round) {
    std::vector<int> stacks;
    for (const BankerHand& hand : round.Hands())
        stacks.push_back(int(hand.stackAfter));
    return stacks;
}

TEST(BankerRound, AgainstTheHouseEachHandMeetsTheBankersPairs) {
    BankerRound round(QiuStakes(), std::vector<Entrant>{{1, 1000}, {2, 1000}, {3, 1000}}, QiuDeck);
    EXPECT_EQ(round.ChipsOffStacks(), 3 * Blind);
    Deal(round);
    EXPECT_EQ(round.ViewOf(2).tiles, TilesOf("13 05 06"));
    EXPECT_THAT(round.ToAct(), ElementsAre(1, 2, 3));
    ASSERT_TRUE(round.Apply(1, {Kind::Bet, 1}) && round.Apply(2, {Kind::Bet, 4}) &&
                round.Apply(3, {Kind::Bet, BankerAction::Check}));
    Deal(round);
    EXPECT_EQ(round.ViewOf(2).tiles, TilesOf("13 05 06 02"));
    ASSERT_TRUE(round.Apply(1, round.DefaultAction(1)) && round.Apply(2, Split("06 02 13 05")) &&
                round.Apply(3, Split("26 55 34 01")));
    Deal(round);

    ASSERT_TRUE(round.Finished());
    using enum rules::BankerResult::Outcome;
    const auto& hands = round.Hands();
    ASSERT_EQ(hands.size(), 4u);
    EXPECT_EQ(hands[0].result, (rules::BankerResult{Lose}));
    EXPECT_EQ(hands[1].result, (rules::BankerResult{Win, 1}));
    EXPECT_EQ(hands[1].tiles, rules::ToQiuHand(TilesOf("13 05 06 02")));
    EXPECT_EQ(hands[2].result, (rules::BankerResult{Draw}));
    EXPECT_EQ(hands[3].seat, BankerRound::House);
    EXPECT_EQ(hands[3].tiles, rules::ToQiuHand(TilesOf("14 22 11 23")));
    EXPECT_EQ(hands[3].won, 110 - 410);
    EXPECT_THAT(StacksAfter(round), ElementsAre(890, 1410, 1000, 0));
    EXPECT_EQ(round.ChipsOffStacks(), -300);
}

// The rooms' Ceme pays by its own multiples, which the rules' defaults would not show if they drifted apart.
TEST(BankerRound, TheRoomsCemePaysANineOnceATwinTwiceAndASixThrice) {
    using enum rules::BankerResult::Outcome;
    const auto ceme = [](std::string_view tiles) {
        const std::vector<int> pair = TilesOf(tiles);
        return rules::CemeHandOf(pair[0], pair[1]);
    };
    const std::pair<const char*, rules::BankerResult> cases[] = {
        {"45 00", {Win, 1}}, {"34 00", {Win, 1}}, {"11 22", {Win, 2}}, {"06 15", {Win, 3}}};
    for (const auto& [player, result] : cases)
        EXPECT_EQ(rules::BCemeResult(ceme(player), ceme("13 01"), BankerRound::CemeMultiples), result)
            << player;
}

TEST(BankerRound, ASeatThatBanksPaysWhatItHasAndSplitsItsOwnHand) {
    BankerRound round(QiuStakes(true), std::vector<Entrant>{{1, 1000}, {2, 1000}, {3, 100}}, QiuDeck, 3);
    EXPECT_EQ(round.Stack(3), 100);
    Deal(round);
    EXPECT_EQ(round.ViewOf(1).tiles, TilesOf("45 00"));
    EXPECT_THAT(round.ToAct(), ElementsAre(1, 2));
    EXPECT_FALSE(round.Apply(3, {Kind::Bet, 1}));
    ASSERT_TRUE(round.Apply(1, {Kind::Bet, 1}) && round.Apply(2, {Kind::Bet, 4}));
    Deal(round);
    EXPECT_THAT(round.ToAct(), ElementsAre(1, 2, 3));
    for (const int seat : {1, 2, 3})
        ASSERT_TRUE(round.Apply(seat, round.DefaultAction(seat)));
    Deal(round);

    // 410 is owed, and 100 and the loser's 110 are there to pay it.
    EXPECT_EQ(round.Hands()[1].won, 210);
    EXPECT_THAT(StacksAfter(round), ElementsAre(890, 1210, 0));
}

TEST(BankerRound, BetsAreOfferedAsTheStackAllowsAndNothingElseIsTaken) {
    BankerRound round(QiuStakes(), std::vector<Entrant>{{1, 250}, {2, 1000}}, QiuDeck);
    Deal(round);
    std::vector<int> offered;
    for (const BankerAction& action : round.LegalActions(1))
        offered.push_back(action.choice);
    EXPECT_THAT(offered, ElementsAre(0, 1, 2, 5));
    EXPECT_TRUE(round.ViewOf(1).canAllIn);
    for (const int refused : {3, 4, 6, -1})
        EXPECT_FALSE(round.Apply(1, {Kind::Bet, refused}));
    EXPECT_FALSE(round.Apply(2, {Kind::Bet, BankerAction::AllIn}));
    EXPECT_FALSE(round.Apply(1, Split("45 00 12 03")));
    ASSERT_TRUE(round.Apply(1, {Kind::Bet, BankerAction::AllIn}));
    EXPECT_EQ(round.Stack(1), 0);
    ASSERT_TRUE(round.Apply(2, {Kind::Bet, 4}));
    Deal(round);
    // Only the seat's own four tiles, in any order.
    for (const char* wrong : {"45 00 12 13", "45 00 12 12", "45 00 12 ??"})
        EXPECT_FALSE(round.Apply(1, Split(wrong)));
    EXPECT_TRUE(round.Apply(1, Split("03 12 00 45")));
}

// Whoever leaves, the banker who has seen its tiles too, leaves its hand to be settled as if it had stayed,
// and takes nothing home before the hands are settled.
TEST(BankerRound, ALeaversHandIsSettledAsIfItStayedWithTheDefaultsForWhatItHadYetToDo) {
    BankerRound round(QiuStakes(), std::vector<Entrant>{{1, 1000}, {2, 1000}, {3, 500}}, QiuDeck, 3);
    Deal(round);
    ASSERT_TRUE(round.Apply(1, {Kind::Bet, 2}));
    EXPECT_EQ(round.Leave(3), 0);
    EXPECT_EQ(round.Banker(), 3);
    EXPECT_EQ(round.Stack(3), 500);
    // Before its bet: it checks.
    EXPECT_EQ(round.Leave(2), 0);
    EXPECT_EQ(round.Stack(2), 990);
    Deal(round);
    EXPECT_THAT(round.ToAct(), ElementsAre(1));
    // Before its split: its best.
    EXPECT_EQ(round.Leave(1), 0);
    EXPECT_TRUE(round.ToAct().empty());
    Deal(round);
    ASSERT_TRUE(round.Finished());
    // The banker's hand, 9 and 7, takes 210 from 9 and 6 and pays 10 to 9 and 8.
    EXPECT_EQ(round.Hands().back().tiles, rules::ToQiuHand(TilesOf("26 01 34 55")));
    EXPECT_EQ(round.Hands()[0].tiles, rules::ToQiuHand(TilesOf("45 00 12 03")));
    EXPECT_EQ(round.Hands()[1].tiles, rules::ToQiuHand(TilesOf("13 05 06 02")));
    EXPECT_THAT(StacksAfter(round), ElementsAre(790, 1010, 700));
    EXPECT_EQ(round.ChipsOffStacks(), 0);
    EXPECT_EQ(round.Leave(3), 700);
    EXPECT_EQ(round.Leave(2), 1010);
}

TEST(BankerRound, CemeOpensAHandByHandOnlyForPiritSeats) {
    const std::vector<int> deck = TilesOf("45 00 11 22 35 01");
    for (const bool pirit : {false, true}) {
        BankerRound round({BankerGame::BCeme, Blind, Bet, false, {pirit ? 2 : 9}},
                          std::vector<Entrant>{{1, 1000}, {2, 1000}}, deck);
        Deal(round);
        EXPECT_EQ(round.ViewOf(2).tiles, TilesOf("11"));
        ASSERT_TRUE(round.Apply(1, {Kind::Bet, 0}) && round.Apply(2, {Kind::Bet, 0}));
        round.Advance();
        EXPECT_EQ(round.ToAct(), pirit ? std::vector{2} : std::vector<int>{});
        EXPECT_EQ(round.ViewOf(2).readying, pirit);
        if (pirit) {
            ASSERT_TRUE(round.Apply(2, round.DefaultAction(2)));
        }
        Deal(round);
        // A nine that ties the banker's nine, and a twin paid twice.
        EXPECT_THAT(StacksAfter(round), ElementsAre(990, 1020, 0));
    }
}

template <class Stakes>
void PlayManyBankerRounds(int rounds, const Stakes& stakesOf) {
    for (int seed = 0; seed < rounds && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        core::Random random(seed);
        std::vector<Entrant> entrants(random.Int(1, 6));
        for (int seat = 0; Entrant & entrant : entrants)
            entrant = {++seat, Blind + (random.Chance(0.1) ? 0 : random.Int(0, 4000))};
        const int banker =
            random.Chance(0.5) ? BankerRound::House : entrants[random.Int(0, int(entrants.size()) - 1)].seat;
        PlayAtRandom(BankerRound(stakesOf(random), entrants, ShuffledTiles(random), banker), entrants,
                     random);
    }
}

TEST(BankerRound, RandomPlayConservesChipsAndEnds) {
    PlayManyBankerRounds(10000, [](core::Random& random) { return QiuStakes(random.Chance(0.5)); });
    PlayManyBankerRounds(10000, [](core::Random& random) {
        BankerStakes stakes{BankerGame::BCeme, Blind, Bet};
        for (int seat = 1; seat <= 7; ++seat)
            if (random.Chance(0.3))
                stakes.pirit.push_back(seat);
        return stakes;
    });
}

} // namespace
} // namespace service
