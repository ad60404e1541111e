// The Cus harness's computer player: what it leads, how it answers, and whole games of four of them on the
// harness's rigged deal.

#include "devtools/harnesses/CusBot.h"
#include "core/Random.h"
#include "devtools/scripts/CusScript.h"
#include "rules/Notation.h"

#include <gtest/gtest.h>

using devtools::CusBot;
using games::cus::CusTarget;
using rules::Cards;
using rules::CardsOf;
using Kind = rules::EnumHandRankCus;

namespace {

CusTarget TargetOf(std::string_view cards) {
    CusTarget target;
    target.SetTargets(CardsOf(cards));
    return target;
}

Cards Lead(std::string_view hand) {
    CusBot bot;
    return bot.FirstTurn(bot.InitCombo(CardsOf(hand)));
}

Cards Sorted(Cards cards) {
    std::ranges::sort(cards, {}, &rules::RMCard::Value);
    return cards;
}

struct Answer {
    Cards cards;
    QStringList lines;
};

Answer AnswerTo(std::string_view hand, const CusTarget& target, int nextCards = 13) {
    CusBot bot;
    const Cards held = CardsOf(hand);
    Kind kind = Kind::None;
    const Cards play = bot.TurnByTarget(held, bot.InitCombo(held), target, nextCards, kind);
    return {play, bot.lines};
}

} // namespace

TEST(CusBot, LeadsByItsPreferencesAndNeverPassesWhileItHoldsCards) {
    const struct {
        const char* hand;
        const char* lead;
        const char* why;
    } cases[] = {
        {"2d 3d 4d 5h 6s 9c 9h Jc Jh Kc Kh Ks Qd", "Qd",
         "the straight from the two down to the three of diamonds is never led, nor anything else with it"},
        {"3d 3c 3h Jc Jh 8s", "3d 3c 3h", "a full house on the three of diamonds with a jack is held back"},
        {"3d 3c 3h 9c 9h Ks", "3d 3c 3h 9c 9h", "one with nothing above a ten goes out at once"},
        {"3c 4h 5c 6h 7s Kh Kd", "3c 4h 5c 6h 7s", "no three of diamonds: the first straight with a three"},
        {"4c 4h 6d 8s Td", "4c 4h", "the pair of fours before the lower single"},
        // The pair of threes shares its first card with the full house, which is turned down; with no singles
        // at all, the emptied pair was the lowest combination of the first kind that has any.
        {"3c 3h Kc Kh Ks", "Kc Kh Ks", "an emptied combination is skipped"},
        {"2d 3d 4d 5h 6s", "2d 3d 4d 5h 6s", "but a hand of nothing else leads it all the same"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Lead(each.hand), CardsOf(each.lead)) << each.hand << ": " << each.why;

    CusBot bot;
    EXPECT_TRUE(bot.FirstTurn(bot.InitCombo({})).empty());
    EXPECT_EQ(bot.lines.back(), "Can't pass here, randomly selected");
}

TEST(CusBot, TakesStockOfEachCardOnceButTwosTwice) {
    CusBot bot;
    const int count = bot.InitCombo(CardsOf("2d 3d 4d 5h 6s 9c 9h Jc Jh Kc Kh Ks Qd"), 3);
    EXPECT_EQ(bot.Count(Kind::Straight), 1);
    EXPECT_EQ(bot.Count(Kind::FullHouse), 1);
    EXPECT_EQ(bot.Target(Kind::Single).list, (rules::Combinations{CardsOf("Qd"), CardsOf("2d")}));
    EXPECT_EQ(count, 7 - 2 - 1);
    EXPECT_EQ(bot.lines.front(), "SIN 2, PAI 2, TRI 1, FOU 0, STR 1, FLU 0, FUL 1, STF 0, CMB 4, SIT 3");

    // A four takes the lowest card left as its fifth; two pairs and nothing else make no singles.
    bot.InitCombo(CardsOf("9c 9d 9h 9s 4c 7h"));
    EXPECT_EQ(bot.Target(Kind::FourOfKind).list, rules::Combinations{CardsOf("9d 9c 9h 9s 4c")});
    bot.InitCombo(CardsOf("5c 5h 2c 2s"));
    EXPECT_EQ(bot.Count(Kind::Single), 0);
    EXPECT_EQ(bot.Count(Kind::Pair), 2);
}

TEST(CusBot, AnswersWithItsLowestOrWhenTheNextIsNearlyOutItsHighest) {
    const char* hand = "4c 7d 9h Qs Ah";
    EXPECT_EQ(AnswerTo(hand, TargetOf("5d")).cards, CardsOf("7d"));
    EXPECT_EQ(AnswerTo(hand, TargetOf("5d"), 2).cards, CardsOf("Ah"));
    EXPECT_EQ(AnswerTo(hand, TargetOf("5d"), 2).lines.back(), "Highest card HeartAce");

    // A two goes on a single only with fewer than four combinations left.
    EXPECT_EQ(AnswerTo("4c 2s", TargetOf("Kd")).cards, CardsOf("2s"));
    const Answer held = AnswerTo("4c 6d 8h 2s", TargetOf("Kd"));
    EXPECT_TRUE(held.cards.empty());
    EXPECT_EQ(held.lines.back(), "Invalid Two");

    // No higher five of the same kind: the lowest of a stronger kind.
    EXPECT_EQ(AnswerTo("4h 6h 8h Th Qh 3c", TargetOf("5d 6c 7s 8d 9c")).cards, CardsOf("4h 6h 8h Th Qh"));
    EXPECT_EQ(Sorted(AnswerTo("Jc Jd Jh Js 4c 5d", TargetOf("Kc Kd Ks 3h 3c")).cards),
              CardsOf("4c Jd Jc Jh Js"));
    EXPECT_TRUE(AnswerTo("4c 5d", TargetOf("Kc Kd Ks 3h 3c")).cards.empty());

    CusTarget none;
    none.SetNone();
    const Answer nothing = AnswerTo(hand, none);
    EXPECT_TRUE(nothing.cards.empty());
    EXPECT_EQ(nothing.lines.mid(1), (QStringList{"TARGET RANK IS NONE", "TARGET IS NULL"}));
}

// Four computer players on the rigged deal: every trick is led, every answer beats the table, and every game
// ends with a player out of cards. Each game shuffles with its own number as the seed, so a failure comes
// back the same way on every run. Enough games are played for the rare hand of nothing but the turned-down
// straight (the first player's opening cards, left to the end) to come up as a lead.
TEST(CusBot, EveryGameOfFourBotsEnds) {
    constexpr int games = 10'000;
    constexpr int turnLimit = 400;
    int turnedDownLeads = 0;
    for (int game = 0; game < games; ++game) {
        Cards deck = rules::CardDeck();
        core::Random(game).Shuffle(deck);
        std::array<Cards, 4> hands = devtools::cus::Deal(deck);
        for (const Cards& hand : hands)
            ASSERT_EQ(hand.size(), 13u);
        ASSERT_TRUE(rules::Contains(hands[0], rules::threeOfDiamonds));

        CusBot bot;
        CusTarget target;
        target.SetNone();
        bool leads = true;
        int passes = 0, seat = 0, turns = 0;
        for (; turns < turnLimit; ++turns, seat = (seat + 1) % 4) {
            Cards& hand = hands[seat];
            const int count = bot.InitCombo(hand, seat + 1);
            Kind kind = Kind::None;
            const Cards play =
                leads ? bot.FirstTurn(count)
                      : bot.TurnByTarget(hand, count, target, int(hands[(seat + 1) % 4].size()), kind);
            if (play.empty()) {
                ASSERT_FALSE(leads) << "game " << game << ": seat " << seat + 1 << " passed a lead";
                if (++passes == 3) {
                    target.SetNone();
                    leads = true;
                    passes = 0;
                }
                continue;
            }
            if (leads) {
                ASSERT_NE(rules::CusEvaluator::KindOfPlay(play), Kind::None) << "game " << game;
                turnedDownLeads += !bot.turnedDown.empty() && play == bot.turnedDown.front();
            } else
                ASSERT_TRUE(
                    rules::CusEvaluator::SelectedValid(play, kind, *target.targets, target.targetRank))
                    << "game " << game;
            for (const rules::RMCard& card : play)
                ASSERT_TRUE(rules::Contains(hand, card)) << "game " << game << ": not held " << card.Name();
            std::erase_if(hand, [&](const rules::RMCard& card) { return rules::Contains(play, card); });
            target.SetTargets(play);
            leads = false;
            passes = 0;
            if (hand.empty())
                break;
        }
        ASSERT_LT(turns, turnLimit) << "game " << game << " did not end";
    }
    EXPECT_GE(turnedDownLeads, 1) << "no game left a hand of only what the lead turns down";
}
