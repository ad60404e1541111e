/*
 * Checks the rules of a card game from naming a play to charging the loser. GetHandRank names and
 * reorders cards, SelectedValid compares two plays so prepared, the search functions list what a
 * hand can play, and CusCombos holds such lists and steps through them. Sorting marks the cards by
 * the kind of group they fall in, and CusLoss prices the cards left over. Hands are written as
 * text, and a 2 ranks above an ace outside straights.
 */
#include "rules/CardSort.h"
#include "rules/CusSearch.h"
#include "rules/CusSettlement.h"
#include "rules/Notation.h"

#include <gmock/gmock.h>

#include <random>

namespace rules {
namespace {

using namespace CusEvaluator;
using enum EnumHandRankCus;

Combinations Combos(std::initializer_list<const char*> texts) {
    Combinations combos;
    for (const char* text : texts)
        combos.push_back(CardsOf(text));
    return combos;
}

TEST(CusEvaluator, NamesTheKindAndLaysTheCardsOut) {
    // GetHandRank also rearranges the cards it is given, so each case states the order afterwards.
    // A full house puts its three first, and a straight from 2 puts the 2 first and the ace last,
    // while a flush keeps the 2 at the end.
    const struct {
        const char* cards;
        EnumHandRankCus kind;
        const char* after;
    } cases[] = {
        {"", None, ""},
        {"2d 9c", None, "9c 2d"},
        {"9c 3s 3d", Pair, "3s 3d 9c"},
        {"7h 7d 7c 7s", None, "7h 7d 7c 7s"},
        {"Ac 5h 3s 4d 2c", Straight, "2c 3s 4d 5h Ac"},
        {"2c Jh Qs Kd Ac", None, "Jh Qs Kd Ac 2c"},
        {"2h 9h 3h Kh 5h", Flush, "3h 5h 9h Kh 2h"},
        {"9d 7h 7d 9c 7c", FullHouse, "7h 7d 7c 9d 9c"},
        {"9d 7h 7d 7s 7c", FourOfKind, "7d 7c 7h 7s 9d"},
        {"6h 2h 3h 4h 5h", StraightFlush, "2h 3h 4h 5h 6h"},
    };
    for (const auto& [text, kind, after] : cases) {
        Cards cards = CardsOf(text);
        EXPECT_EQ(GetHandRank(cards), kind) << text;
        EXPECT_EQ(cards, CardsOf(after)) << text;
    }
    // GetHandRank finds the pair in these three cards, but KindOfPlay accepts cards only when all
    // of them belong to the kind, so the spare 9 makes it None.
    EXPECT_EQ(KindOfPlay(CardsOf("9c 3s 3d")), None);
}

bool Beats(const char* selection, const char* target) {
    Cards selected = CardsOf(selection), targets = CardsOf(target);
    // Both ranks must be taken before the comparison, because GetHandRank also puts the cards in
    // the order in which SelectedValid receives them.
    const auto selectedRank = GetHandRank(selected), targetRank = GetHandRank(targets);
    return SelectedValid(selected, selectedRank, targets, targetRank);
}

TEST(CusEvaluator, ComparesPlays) {
    // Each row is tried both ways and against itself, so a tie counts as not beating. The two rows
    // with the ace-to-five straight place it between two ten-high straights that end in different
    // suits. The last row shows that the three decide a full house: fours beat threes despite the
    // aces.
    const std::pair<const char*, const char*> winnerAndLoser[] = {
        {"2d", "As"},
        {"5d 5s", "5c 5h"},
        {"2d 3c 4h 5s 6d", "4s 5s 6s 7s 8h"},
        {"Ad 2d 3d 4d 5c", "6d 7d 8d 9d Tc"},
        {"6s 7s 8s 9s Th", "Ad 2d 3d 4d 5c"},
        {"3h 5h 7h 9h Jh", "4d 5d 7d 9d Jd"},
        {"3d 4d 5d 6d 8d", "Ts Js Qs Ks Ah"},
        {"4d 4c 4h 5d 5c", "3d 3c 3h Ad Ac"},
    };
    for (const auto& [winner, loser] : winnerAndLoser) {
        EXPECT_TRUE(Beats(winner, loser)) << winner;
        EXPECT_FALSE(Beats(loser, winner)) << loser;
        EXPECT_FALSE(Beats(winner, winner)) << winner;
    }
    // These fail in both senses of size and kind: a pair cannot answer a single card, a pair with
    // a spare card is no play, and two unlike cards are no target for a pair.
    EXPECT_FALSE(Beats("2d 2s", "3d"));
    EXPECT_FALSE(Beats("2d 2s 9c", "3d 3s 4c"));
    EXPECT_FALSE(Beats("2d 2s", "3d 4c"));
    // Against three cards that hold only a pair, the kind comes first and then the digits of the sum.
    EXPECT_TRUE(Beats("Kd Kc Kh", "3d 3s 4c"));
    EXPECT_FALSE(Beats("3d 3c 3h", "5d 5c Kh"));
}

TEST(CusSearch, ListsCombinationsInCusOrder) {
    // With true, only ranks held exactly twice count, so the three fives are passed over. With
    // false, the next call takes a pair out of them.
    EXPECT_EQ(GetSameRanks(CardsOf("2s 2d 9h 9c 5s 5c 5d"), 2, true), Combos({"9c 9h", "2d 2s"}));
    EXPECT_EQ(GetSameRanks(CardsOf("9h 9c 5s 5c 5d"), 2, false), Combos({"5d 5c", "9c 9h"}));
    // Straights come strongest first, and when a rank is held twice, as the 3 is here, the top
    // straight is listed once for each card.
    EXPECT_EQ(GetStraights(CardsOf("2d 3s 3c 4h 5d 6c 7s"), false),
              Combos({"3s 4h 5d 6c 7s", "3c 4h 5d 6c 7s", "2d 3s 4h 5d 6c"}));
    // The search offers no ace-to-five straight, although GetHandRank names those cards a
    // Straight.
    EXPECT_EQ(GetStraights(CardsOf("Ad 2c 3h 4s 5d"), false), std::nullopt);
    // Seven hearts give a single flush of the lowest five, where the 2 counts as high and so stays
    // out.
    EXPECT_EQ(GetFlushes(CardsOf("2h 4h 6h 8h Th Qh Ah")), Combos({"4h 6h 8h Th Qh"}));
    EXPECT_EQ(GetFourOfKind(CardsOf("7s 7h 7c 7d 4d 3s")), Combos({"3s 7d 7c 7h 7s"}));

    const Cards houses = CardsOf("Jd Jc 5d 5c 5h 9d 9c");
    // With false, the three fives get just the lowest pair; with true, there is a house for each
    // pair.
    EXPECT_EQ(GetFullHouses(houses, false), Combos({"5d 5c 5h 9d 9c"}));
    EXPECT_EQ(GetFullHouses(houses, true), Combos({"5d 5c 5h 9d 9c", "5d 5c 5h Jd Jc"}));
    EXPECT_EQ(GetFullHouses(CardsOf("5d 5c 5h 9d Kc"), true), Combinations{});
    EXPECT_EQ(GetSingles(houses, GetHints(houses)), std::nullopt);
    EXPECT_EQ(GetHints(CardsOf("2d 5c 5h 9d"))[int(Single)].list, Combos({"9d", "2d"}));

    // The lists are read by their place, whatever kind each names; the place of single cards is not read.
    std::vector<CusCombos> lists(cusKindCount);
    lists[int(Pair)].Add(Combos({"5c 5h"}));
    lists[int(Single)] = CusCombos(Pair);
    lists[int(Single)].Add(Combos({"9d"}));
    EXPECT_EQ(GetSingles(CardsOf("2d 5c 5h 9d"), lists), Combos({"9d", "2d"}));
}

TEST(CusSearch, EveryHintIsAValidPlayFromTheHand) {
    std::mt19937 random(2);
    Cards deck = CardDeck();
    for (int deal = 0; deal < 3000; ++deal) {
        std::ranges::shuffle(deck, random);
        // Hands run from 13 cards down to 7, as deal % 7 goes from 0 to 6, so short hands with few
        // plays are covered too.
        const Cards hand(deck.begin(), deck.begin() + 13 - deal % 7);
        auto lists = GetHints(hand);
        // These wider searches also split larger groups, for instance a pair out of three of a
        // kind, and must obey the same rule as the hints.
        lists.emplace_back(Pair).Add(GetSameRanks(hand, 2, false));
        lists.emplace_back(ThreeOfKind).Add(GetSameRanks(hand, 3, false));
        lists.emplace_back(FullHouse).Add(GetFullHouses(hand, true));
        for (const CusCombos& hints : lists)
            for (const Cards& combo : hints.list) {
                const auto kind = KindOfPlay(combo);
                // Five cards that are both a straight and a flush may stand in either list, yet
                // KindOfPlay gives them the stronger name.
                const bool alsoStraightFlush =
                    kind == StraightFlush && (hints.handRankCus == Straight || hints.handRankCus == Flush);
                ASSERT_TRUE(kind == hints.handRankCus || alsoStraightFlush) << CardUtilRm::EncodeCard(combo);
                // Counting hand cards found in the combination proves two things at once: a card
                // from outside the hand or a card used twice would make the count smaller than the
                // combination.
                ASSERT_EQ(
                    std::ranges::count_if(hand, [&](const RMCard& card) { return Contains(combo, card); }),
                    std::ssize(combo));
            }
    }
}

TEST(CusCombos, CyclesAndAnswersQuestions) {
    CusCombos houses(FullHouse);
    EXPECT_FALSE(houses.Next() || houses.Lowest() || houses.FirstOrDefault(true) ||
                 houses.HigherPair({}, true));

    const Combinations list = Combos({"9d 9c 9h 3d 3c", "5d 5c 5h Ad Ac", "4d 4c 4h 6d 6c"});
    houses.Add(list);
    // Next starts again at the first after the last. Adding an empty list between calls must not
    // move its place.
    for (const int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(houses.Next(), list[expected]);
        houses.Add(Combinations{});
    }
    // The three decide the order, so the fours are lowest although their pair of sixes is higher
    // than the pair of threes.
    EXPECT_EQ(houses.Lowest(), list[2]);
    EXPECT_EQ(houses.ThreeDiamondsCombo(), list[0]);
    EXPECT_EQ(houses.FindByRank(EnumCardRankCus::Five), list[1]);
    // The aces in the second house are only its pair, and FindByRank looks at the three.
    EXPECT_EQ(houses.FindByRank(EnumCardRankCus::Ace), std::nullopt);
    // Both values lie outside the real kinds, so there is no rule for which card gives the rank,
    // and the answer is empty.
    for (const auto kind : {None, EnumHandRankCus(cusKindCount)}) {
        CusCombos unknown(kind);
        unknown.Add(Combos({"5d"}));
        EXPECT_EQ(unknown.FindByRank(EnumCardRankCus::Five), std::nullopt);
    }
    EXPECT_EQ(houses.HigherPair(CardsOf("2d 2c 8d 8c 8h"), true), list[0]);
    EXPECT_EQ(houses.HigherValue(list[2], false), list[0]);
    // HigherValue does not go by the rank of the three alone: nothing counts as higher than the
    // fives with aces, though the nines are in the list.
    EXPECT_EQ(houses.HigherValue(list[1], false), std::nullopt);
    EXPECT_EQ(houses.HigherValue(CardsOf("3d"), false), std::nullopt);
    EXPECT_EQ(houses.FirstOrDefault(true), list[1]);
}

std::string Marks(const Cards& cards) {
    std::string marks;
    for (const RMCard& card : cards)
        marks += std::to_string(card.comboIdx);
    return marks;
}

TEST(CardSort, GroupsAHandStrongestKindFirst) {
    // The marks give the group of each card: 8 straight flush, 7 four of a kind, 6 full house, 5
    // flush, 4 straight, 3 three of a kind, 2 pair and 1 single. A straight flush can exceed five
    // cards, as the six clubs in the first row show.
    const std::pair<const char*, const char*> handAndMarks[] = {
        {"4c 5c 6c 7c 8c 9c 4d 4h Kd Ks 2h 2s Jd", "8888882222221"},
        {"5d 5c 5h 9d 9c 3s 4h 6d 7c Js Qh Kd 2c", "6666611111111"},
        {"3d 3c 3h 5d 5c 5h 7d 7c 7h 9d 9c Js Ks", "3333333332211"},
        {"3h 6h 9h Jh Kh 4d 2h", "5555511"},
        {"Ad Ac Ah As 3d 4c 5h 6s 7d 8c", "7777444441"},
    };
    for (const auto& [text, marks] : handAndMarks) {
        const Cards hand = CardsOf(text);
        // The hand is handed over in reverse, so the expected order cannot come about merely by
        // leaving the cards alone.
        const Cards sorted = CardUtilRm::Sort({hand.rbegin(), hand.rend()}, EnumCardSort::ByCombo);
        EXPECT_EQ(sorted, hand);
        EXPECT_EQ(Marks(sorted), marks);
    }
}

TEST(CardSort, ThePlainOrdersClearTheMarks) {
    // Grouping first puts marks on the cards; the plain orders must then set them back to 0, or
    // old groups would still show.
    const Cards grouped = CardUtilRm::Sort(CardsOf("2d Ks 3s Kd"), EnumCardSort::ByCombo);
    EXPECT_EQ(CardUtilRm::Sort(grouped, EnumCardSort::BySuit), CardsOf("Kd 2d 3s Ks"));
    EXPECT_EQ(CardUtilRm::Sort(grouped, EnumCardSort::ByRank), CardsOf("3s Kd Ks 2d"));
    EXPECT_EQ(Marks(CardUtilRm::Sort(grouped, EnumCardSort::BySuit)), "0000");
    EXPECT_EQ(Marks(CardUtilRm::Sort(grouped, EnumCardSort(3))), "2211");
}

TEST(CusLoss, ChargesTwosDearlyAndNeverMoreThanTheLoserHas) {
    // Each card left costs 500 and each 2 left costs 5000, while a 2 in the winner's last play
    // adds 10000. The second case makes 10000 for that play, 10000 for two 2s and 5500 for eleven
    // others. The fourth would reach 20500 but stops at the cap of 12000, and a negative cap gives
    // 0, so a loser is not paid.
    const struct {
        const char* winnersLastPlay;
        const char* left;
        double cap;
        double loss;
    } cases[] = {
        {"9c", "2s 3d 4d 5d 6d 7d", 1e6, 5000 + 5 * 500},
        {"2h", "2s 2c 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd", 1e6, 2 * 5000 + 2 * 5000 + 11 * 500},
        {"2h 2d", "3d", 1e6, 4 * 5000 + 500},
        {"2h", "2s 2c 3d", 12000, 12000},
        {"9c", "3d", -50, 0},
    };
    for (const auto& [last, left, cap, loss] : cases)
        EXPECT_EQ(CusLoss<double>(CardsOf(last), CardsOf(left), 500, 5000, cap), loss) << left;
}

} // namespace
} // namespace rules
