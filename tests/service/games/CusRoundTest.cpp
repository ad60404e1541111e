#include "service/games/CusRound.h"

#include "rules/CusSettlement.h"
#include "rules/Notation.h"
#include "service/games/RandomPlay.h"

#include <gmock/gmock.h>

namespace service {
namespace {

using rules::Cards;
using rules::CardsOf;
using testing::ElementsAre;

constexpr CusStakes Stakes{.blind = 200, .stake = 100, .loseValue = 1000};

// Deals the given hands in turn, as a dealer would, and the rest of the deck after them.
Cards DeckFor(std::initializer_list<const char*> hands) {
    std::vector<Cards> dealt;
    Cards rest = rules::CardDeck();
    for (const char* hand : hands) {
        dealt.push_back(CardsOf(hand));
        for (const rules::RMCard& card : dealt.back())
            std::erase(rest, card);
    }
    Cards deck;
    for (std::size_t card = 0; card < dealt.front().size(); ++card)
        for (const Cards& hand : dealt)
            deck.push_back(hand.at(card));
    deck.insert(deck.end(), rest.begin(), rest.end());
    return deck;
}

// Seat 2 holds the three of diamonds; seat 4 the four twos.
CusRound TwoAgainstFour(Chips stack = 5000) {
    const std::vector<Entrant> entrants{{4, stack}, {2, stack}};
    return {Stakes, entrants,
            DeckFor({"2d 2c 2h 2s 4d 5c 6h 7s 8d 9c Th Js Qd", "3d 3c 4c 5d 6d 7d 8c 9d Tc Jd Qc Kd Ad"})};
}

CusAction Play(const char* cards) {
    return {CardsOf(cards)};
}

TEST(CusRound, TheThreeOfDiamondsOpensAndEveryPlayMustBeatTheTable) {
    CusRound round = TwoAgainstFour();
    EXPECT_THAT(round.ToAct(), ElementsAre(2));
    EXPECT_EQ(round.Stack(2), 5000 - Stakes.blind);
    EXPECT_EQ(round.ChipsOffStacks(), 2 * Stakes.blind);

    const struct {
        int seat;
        const char* cards;
        bool allowed;
    } moves[] = {
        {4, "4d", false},          // out of turn
        {2, "", false},            // a leader may not pass
        {2, "3c", false},          // the first lead holds the three of diamonds
        {2, "3d 3d", false},       // one card twice
        {2, "3d 4c 5d 6d", false}, // no play has four cards
        {2, "3d 4c 5d 6d 7d", true},
        {4, "4d 5c 6h 7s 8d", true},  // a higher sum beats a straight
        {2, "4c 5d 6d 7d 8c", false}, // lower
        {2, "Kd", false},             // another count
        {2, "9d Tc Jd Qc Kd", true},
        {4, "2d 2c 2h 2s 9c", true}, // four of a kind with a kicker beats a straight
        {2, "", true},
        {4, "Th", true}, // the trick is over: a free lead
        {2, "Ad", true},
        {4, "", true},
        {2, "3c 8c", false}, // no pair
        {2, "3c", true},
    };
    for (const auto& [seat, cards, allowed] : moves) {
        SCOPED_TRACE(cards);
        const auto before = round.Moves().size();
        EXPECT_EQ(round.Apply(seat, Play(cards)), allowed);
        EXPECT_EQ(round.Moves().size(), before + (allowed ? 1 : 0));
    }
    EXPECT_TRUE(round.Moves()[4].endedTrick);
    EXPECT_THAT(round.ToAct(), ElementsAre(4));
}

TEST(CusRound, TheFirstOutTakesTheBlindsAndTheOthersPayForTheirCards) {
    const std::vector<Entrant> entrants{{1, 20000}, {2, 20000}, {3, 1500}};
    CusRound round(
        Stakes, entrants,
        DeckFor({"3d 2s 4c 4d 5c 5d 6c 6d 7c 7d 8c 8d 9c", "3c 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh 2c",
                 "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As Ah"}));
    // Seat 1 sheds everything in singles and pairs while the others pass, and goes out with the two.
    for (const char* cards : {"3d", "4c 4d", "5c 5d", "6c 6d", "7c 7d", "8c 8d", "9c", "2s"}) {
        SCOPED_TRACE(cards);
        ASSERT_TRUE(round.Apply(1, Play(cards)));
        for (const int seat : {2, 3})
            if (!round.ToAct().empty()) {
                ASSERT_TRUE(round.Apply(seat, {}));
            }
    }
    EXPECT_TRUE(round.ToAct().empty());
    round.Advance();
    const CusResult& result = round.Result().value();
    EXPECT_EQ(result.winner, 1);
    EXPECT_THAT(result.lastPlay, ElementsAre(CardsOf("2s")[0]));
    // Seat 2 keeps one two and twelve other cards; seat 3 cannot pay it all.
    ASSERT_EQ(result.losses.size(), 2u);
    EXPECT_EQ(result.losses[0].payment, (Payment{2, 2 * 1000 + 1000 + 12 * 100, 20000 - 200 - 4200}));
    EXPECT_EQ(result.losses[1].payment, (Payment{3, 1300, 0}));
    EXPECT_EQ(round.Stack(1), 20000 + 4200 + 1300 + 2 * 200);
    EXPECT_EQ(round.ChipsOffStacks(), 0);
}

TEST(CusRound, AtTheEndOfTimeALeaderPlaysItsLowestCardAndAFollowerPasses) {
    CusRound round = TwoAgainstFour();
    EXPECT_EQ(round.DefaultAction(2), Play("3d"));
    ASSERT_TRUE(round.Apply(2, round.DefaultAction(2)));
    EXPECT_EQ(round.DefaultAction(4), CusAction{});
    ASSERT_TRUE(round.Apply(4, round.DefaultAction(4)));
    EXPECT_EQ(round.DefaultAction(2), Play("3c"));
}

// Leaving costs what staying would: the blind, and as a loser the cards still held, up to the whole stack.
TEST(CusRound, ALeaverPaysForTheCardsItHoldsAndTheLastOneLeftWins) {
    // Seat 4 holds four twos and nine other cards.
    const Chips owed = 4 * Stakes.loseValue + 9 * Stakes.stake;
    for (const Chips stack : {Chips(5000), Chips(10000)}) {
        SCOPED_TRACE(stack);
        CusRound round = TwoAgainstFour(stack);
        ASSERT_TRUE(round.Apply(2, Play("3d")));
        const Chips paid = std::min(owed, stack - Stakes.blind);
        EXPECT_EQ(round.Leave(4), stack - Stakes.blind - paid);
        EXPECT_TRUE(round.ToAct().empty());
        round.Advance();
        EXPECT_EQ(round.Result()->winner, 2);
        EXPECT_EQ(round.Stack(2), stack + Stakes.blind + paid);
        EXPECT_EQ(round.Result()->returned.amount, 2 * Stakes.blind + paid);
    }
}

TEST(CusRound, AViewShowsOnlyTheSeatsOwnCards) {
    CusRound round = TwoAgainstFour();
    const CusView view = round.ViewOf(4);
    EXPECT_EQ(view.cards, round.HandOf(4)->cards);
    EXPECT_THAT(view.othersLeft, ElementsAre(13));
    EXPECT_TRUE(view.legalActions.empty());
    EXPECT_TRUE(round.ViewOf(7).cards.empty());
}

TEST(CusRound, RandomPlay) {
    PlayManyAtRandom<CusRound>(
        10000, Stakes.blind, [](core::Random&) { return Stakes; }, ShuffledCards);
}

TEST(CusComputer, PlaysTheLowestCombinationsFirstAndBeatsRandomPlayers) {
    core::Random random(5);
    Chips gain = 0;
    constexpr int Games = 300;
    for (int game = 0; game < Games; ++game) {
        std::vector<Entrant> entrants{{1, 50000}, {2, 50000}, {3, 50000}, {4, 50000}};
        CusRound round(Stakes, entrants, ShuffledCards(random));
        while (!round.ToAct().empty()) {
            const int seat = round.ToAct().front();
            const auto actions = round.LegalActions(seat);
            ASSERT_TRUE(round.Apply(seat, seat == 1 ? Decide(round.ViewOf(seat), {}, random)
                                                    : actions[random.Int(0, int(actions.size()) - 1)]));
        }
        round.Advance();
        gain += round.Stack(1) - 50000;
    }
    EXPECT_GT(gain / Games, Stakes.blind);
}

} // namespace
} // namespace service
