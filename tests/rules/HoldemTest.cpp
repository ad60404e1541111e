/*
 * Checks playing cards from their text form to the showdown: encoding and naming, the rank shown
 * for a hand, the order of hands and the marking of winners. Two measures are kept apart: the
 * shown rank value is a sum, while the comparer and PokerStrength order hands properly. The last
 * tests check StrengthOf against known counts for five cards, then use it on five cards to check
 * it on seven.
 */
#include "rules/Notation.h"
#include "rules/TexasHand.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace rules {
namespace {

using namespace CardUtilRm;
using enum EnumHandRank;

TEST(CardText, RoundTripsAndNamesCards) {
    EXPECT_EQ(EncodeCard(CardsOf("As 3d")), "7,14~|1,3~|");
    EXPECT_EQ(DecodeCard(EncodeCard(CardDeck())), CardDeck());
    // The empty field in front yields no card, nor does the last one, which lacks its closing
    // mark.
    EXPECT_EQ(DecodeCard("|4,10~|1,2"), CardsOf("Th"));
    EXPECT_EQ(GetCardName(1, 2) + GetCardName(7, 14) + GetCardName(0, 5) + GetCardName(2, 5), "d02s1405");
    EXPECT_EQ(RMCard(4, 10).Name(), "Ten Heart");
}

// A message may carry numbers that no deck holds; they are named and ordered by their digits.
TEST(CardText, NamesPicturesAndValuesFollowTheNumbers) {
    // The value sets the suit's digits behind the rank's, so 5 and 12 give 512 and not 62. The two
    // of diamonds takes 15 for its rank, which puts its 151 above the ace's 144. A negative suit
    // is added to ten times the rank: 90 - 1 = 89.
    const struct {
        int suit, rank;
        const char* name;
        const char* picture;
        int value;
    } cases[] = {
        {1, 3, "Three Diamond", "d03", 31}, {7, 3, "Three Spade", "s03", 37},
        {4, 14, "Ace Heart", "h14", 144},   {1, 2, "Two Diamond", "d02", 151},
        {0, 1, "1 None", "", 10},           {12, 5, "Five 12", "05", 512},
        {2, -5, "-5 2", "-05", -52},        {-1, 9, "Nine -1", "09", 89},
    };
    for (const auto& [suit, rank, name, picture, value] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RMCard(suit, rank).Name(), name);
        EXPECT_EQ(GetCardName(suit, rank), picture);
        EXPECT_EQ(RMCard(suit, rank).Value(), value);
    }
}

TEST(CardText, AMalformedFieldFailsAfterTheCardsBeforeIt) {
    for (const std::string bad : {",3~|", "1,~|", "x,3~|", "1,3x~|", "1,40000~|"}) {
        Cards cards;
        EXPECT_FALSE(ParseFromString("7,14~|" + bad, cards)) << bad;
        EXPECT_EQ(cards, CardsOf("As"));
    }
    // These numbers are well formed, so decoding succeeds, but cards outside the deck leave the
    // hand without a rank.
    EXPECT_EQ(GetHandRank(*DecodeCard("7,14~|9,999~|1,-4~|")).rankEnum, None);
}

// The value is 200 for each step above High plus the ranks of the cards shown: 400 + 13 + 13 + 2 +
// 2 + 14 = 444. The ace adds 14 even below a two, so the lowest straight gets 828. Not every rank
// shows five cards: High shows at most three, a flush of seven all seven, and four of a kind no
// side card.
TEST(Holdem, RankValuesAndRankCards) {
    const struct {
        const char* cards;
        EnumHandRank rank;
        int value;
        const char* shown;
    } cases[] = {
        {"As", None, 0, ""},
        {"4s 9d", High, 13, "9D 4S "},
        {"9s 9d", Pair, 218, "9S 9D "},
        {"As 3d 4c 5h 7s 9d Jc", High, 34, "14S 11C 9D "},
        {"Ks Kd 2c 2h As 7d 8c", TwoPair, 444, "13S 13D 2C 2H 14S "},
        {"Ks Kd 2c 2h 9s 9d Qc", TwoPair, 456, "13S 13D 9S 9D 12C "},
        {"5s 5d 5c 2h Qs", ThreeOfKind, 627, "5S 5D 5C 12S "},
        {"As 2d 3c 4h 5s 9d Jc", Straight, 828, "14S 2D 3C 4H 5S "},
        {"Ts Jd Qc Kh As 2d 3c", Straight, 860, "10S 11D 12C 13H 14S "},
        {"7c Ac Kc Qc Jc 9c 8c", Flush, 1074, "14C 13C 12C 11C 9C 8C 7C "},
        {"Qs Qd Qc Ks Kd Kc 2h", FullHouse, 1263, "13S 13D 13C 12S 12D "},
        {"7s 7d 7c 7h As Ad Ac", FourOfKind, 1428, "7S 7D 7C 7H "},
        {"Ad 5d 4d 3d 2d Kd 6s", StraightFlush, 1628, "14D 5D 4D 3D 2D "},
        {"9d Ac 9c 8c 7c 6c 5c", StraightFlush, 1635, "9C 8C 7C 6C 5C "},
        {"As Ah Kh Qh Jh Th 9h", RoyalFlush, 1860, "14H 13H 12H 11H 10H "},
    };
    for (const auto& [cards, rank, value, shown] : cases) {
        SCOPED_TRACE(cards);
        const TexasHandRank result = GetHandRank(CardsOf(cards));
        EXPECT_EQ(result.rankEnum, rank);
        EXPECT_EQ(result.rankValue, value);
        EXPECT_EQ(result.CardString(), shown);
    }
    EXPECT_TRUE(GetHandRank(CardsOf("5s 5d 2h")).rankCards.back().isSupport);
}

TEST(Holdem, HandsAreOrderedRankByRankNotByTheirSums) {
    // Each hand needs GetResult before it is compared. With descending order the comparer is true
    // when the first hand is the stronger, and false for equals.
    const auto beats = [](const char* x, const char* y) {
        TexasHand first{CardsOf(x)}, second{CardsOf(y)};
        first.GetResult({});
        second.GetResult({});
        return TexasHandRankComparer{EnumOrder::Descending}(first, second);
    };
    // The sums would say otherwise: 13 + 13 + 2 + 2 + 14 = 44 against 12 + 12 + 11 + 11 + 5 = 51.
    EXPECT_TRUE(beats("Ks Kd 2c 2h As", "Qs Qd Jc Jh 5s"));
    EXPECT_TRUE(beats("9s 9d Ac 7h 4s", "9c 9h Ad 7s 3s"));
    EXPECT_TRUE(beats("2s 3d 4c 5h 6s", "As 2d 3c 4h 5s"));
    EXPECT_TRUE(beats("4s 4d 4c 2h 2s", "3s 3d 3c Ah As"));
    // Both play 9 9 A K 8; the sixth and seventh cards must not break the tie.
    EXPECT_FALSE(beats("9s 9d Ac Kh 8s 7d 6c", "9c 9h Ac Kh 8s 3d 2c"));
}

// The winners of a showdown share the best strength; the shown rank value, which adds up ranks, decides
// nothing: it would give the pot to kings and queens over aces and twos.
TEST(Holdem, TheWinnersShareTheBestStrength) {
    struct Case {
        const char* board;
        std::vector<const char*> holes;
        std::vector<bool> winners;
    };
    // In the first case aces and twos with a nine show 441 and kings and twos with an ace 444, yet
    // the aces win.
    for (const Case& c : {Case{"Ah 2d 2c 9s 5h", {"Ad 3c", "Kh Ks"}, {true, false}},
                          Case{"Kh Qd Kc Qs 5h", {"Ad 2c", "Jh 3s"}, {true, false}},
                          Case{"Th Jh Qh Kh Ah", {"2c 3c", "4d 5d", "6s 7s"}, {true, true, true}},
                          Case{"9h 9d 4c 4s 2h", {"Ac 3d", "As 7c", "Kd Qd"}, {true, true, false}},
                          Case{"", {"", "As"}, {false, false}}}) {
        std::vector<TexasPlayer> players;
        for (const char* hole : c.holes) {
            TexasPlayer player{.hand = {CardsOf(hole)}};
            const TexasHandRank rank = GetHandRank(player.hand.cards, CardsOf(c.board));
            // A hand without a rank keeps rankResult unset and cannot win, so the last case has no
            // winner at all.
            if (rank.rankEnum != None)
                player.hand.rankResult = rank;
            players.push_back(player);
        }
        const std::vector<bool> expected = c.winners;
        EXPECT_EQ(MarkWinners(players), std::ranges::count(expected, true)) << c.board;
        for (std::size_t at = 0; at < players.size(); ++at)
            EXPECT_EQ(players[at].hand.isWinner, expected[at]) << c.board << " " << c.holes[at];
    }
}

// Calls back with every set of five of the cards.
void ForEachFive(std::span<const RMCard> cards, const auto& visit, CardMask chosen = 0, int left = 5) {
    if (left == 0)
        return visit(chosen);
    // After a card only later ones are taken, so each set comes up once; a branch that runs out of
    // cards ends without a call.
    for (std::size_t i = 0; i < cards.size(); ++i)
        ForEachFive(cards.subspan(i + 1), visit, chosen | MaskOf(cards[i]), left - 1);
}

TEST(Holdem, AllFiveCardHandsHaveTheKnownFrequencies) {
    // Indexed by category, with None first, which five cards never give. The others add up to
    // 2,598,960, all sets of five from 52.
    std::array<int, 11> counts{};
    // Hands that differ only in suits that do not matter must compare equal, or the set would
    // outgrow 7462.
    std::set<PokerStrength> distinct;
    ForEachFive(CardDeck(), [&](CardMask hand) {
        const PokerStrength strength = StrengthOf(hand);
        ++counts[int(strength.category)];
        distinct.insert(strength);
    });
    EXPECT_THAT(counts,
                testing::ElementsAre(0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
    EXPECT_EQ(distinct.size(), 7462u);
}

TEST(Holdem, SevenCardsAreWorthTheirBestFive) {
    std::mt19937 random(1);
    Cards deck = CardDeck();
    for (int deal = 0; deal < 20000; ++deal) {
        std::ranges::shuffle(deck, random);
        const auto seven = std::span(deck).first(7);
        // The search starts from an empty strength, which must not rank above a real hand. Seven
        // cards hold 21 sets of five.
        PokerStrength best;
        ForEachFive(seven, [&](CardMask five) { best = std::max(best, StrengthOf(five)); });
        ASSERT_EQ(StrengthOf(MaskOf(seven)), best) << EncodeCard(seven);
    }
}

} // namespace
} // namespace rules
