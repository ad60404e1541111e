/*
 * Lays playing cards out as three kinds of row, the shared board, a seat's hand and a fan held by
 * the player, and checks where they come to rest and which side shows. Each test lets the moves
 * finish before it looks, except where a second action during a move is the point.
 */
#include "games/cus/CusRow.h"
#include "games/holdem/HoldemRow.h"
#include "table/objects/pieces/PiecesTest.h"

using namespace table;
using namespace games;
using namespace games::cus;
using rules::CardsOf;
using testing::ElementsAre;

namespace {

struct PlayingCards : PiecesTest {
    PosCardRm& Fan(std::string_view names) {
        PosCardRm& fan = NewRow<PosCardRm>("CardRow { cardWidth: 90 }");
        // Slots lie 40 pixels apart, with 128 pixels to a unit. An odd count centres on slot 6 and
        // an even one between 5 and 6, so four cards lie at -60, -20, 20 and 60. The division by
        // 128.0 matters in the odd row, where whole numbers would cut the fractions off.
        for (int slot = 0; slot < 13; ++slot) {
            fan.turnOddTransform.emplace_back(Vec((slot - 6) * 40 / 128.0, 0), FaceUp, fan.node.Scale());
            fan.turnEvenTransform.emplace_back(Vec((slot - 5.5) * 40 / 128, 0), FaceUp, fan.node.Scale());
        }
        for (Cardrm* card : Cards(names))
            FanCusCard(fan, {}, card, fan.Count(), fan.turnOddTransform[fan.Count()], 0.2, 0);
        Land();
        return fan;
    }

    static rules::Cards ValuesOf(const PosCardRm& row) {
        rules::Cards values;
        for (const Cardrm* card : row.CardList)
            values.push_back(card->Value());
        return values;
    }
};

} // namespace

TEST_F(PlayingCards, CommunityCardsAreCentredFaceUpWhateverSizeTheyCameIn) {
    PosCardRm& deck = NewRow<PosCardRm>("CardRow { cardWidth: 30; y: 2 }");
    PosCardRm& board = NewRow<PosCardRm>("CardRow {}");
    for (Cardrm* card : Cards("As Td 2c 7h 9h"))
        deck.GetCard(card);
    while (!deck.Empty()) {
        LayBoardCard(board, deck.TopCard());
        // Five frames are too few for a card to land, so the board is centred anew while cards are
        // still moving.
        Frames(5);
    }
    Advance(3);
    EXPECT_THAT(PixelsOf(board), ElementsAre(-154, -77, 0, 77, 154));
    EXPECT_EQ(PictureOf(board.TopCard()), "cards/s14");

    board.TopCard()->ResetCard(0, true, EnumOrderLayer::CardTable);
    EXPECT_EQ(PictureOf(board.TopCard()), "cards/back");
}

TEST_F(PlayingCards, AHoldemHandOpensWithItsRankAndFoldsFaceDown) {
    PosCardRm& seat = NewRow<PosCardRm>("RankedRow { cardWidth: 46 }");
    for (Cardrm* card : Cards("2c 2d"))
        DealHoldemCard(seat, card, EnumOrderLayer::CardTable);
    rules::TexasHand hand;
    // The seat was dealt other cards; opening must show the faces and the rank of this hand.
    hand.cards = CardsOf("Kh Ks");
    hand.GetResult({});
    OpenHoldemHand(seat, hand, Uniform(0.55), true);
    Land();
    EXPECT_EQ(PictureOf(seat.TopCard()), "cards/h13");
    EXPECT_GT(PixelsOf(seat)[0], PixelsOf(seat)[1] + 20)
        << "the card in front must not cover the other's index";
    EXPECT_EQ(TextOf("handRankText"), "PAIR");

    seat.Fade({}, 0.3f, 0.2);
    Land();
    seat.Fade({}, 1, 0.2);
    Land();
    // Fading back in returns the background to its own 0.9, not to full opacity.
    EXPECT_NEAR(FindId("rowBackground")->opacity(), 0.9, 1e-3);

    CloseHoldemHand(seat);
    FoldHoldemHand(seat);
    Land();
    EXPECT_FALSE(FindId("handRankText") || FindId("rowBackground"));
    EXPECT_THAT(PixelsOf(seat), ElementsAre(0, 0));
    EXPECT_EQ(PictureOf(seat.TopCard()), "cards/back");
    EXPECT_NEAR(seat.BottomCard()->node.Euler().z(), 315, 0.1);
}

TEST_F(PlayingCards, EachCardOfAFanIsSelectedByATapOnTheStripThatShows) {
    PosCardRm& fan = Fan("3d 9s Kh");
    fan.EnableTouch([](Cardrm& card) {
        card.selected = !card.selected;
        card.selectedColor = Qt::green;
        card.SetSelected({}, true);
    });
    Cardrm& middle = *fan.CardList[1];
    // A card is 90 wide and the next begins 40 further on, so the strip from -45 to -5 shows, with
    // its middle at -25.
    const Vec3 strip = middle.Position() - Vec(25 / 128.0, 0);
    Tap(strip);
    Tap(strip);
    Land();
    EXPECT_NEAR(middle.Position().y() * 128, 12.6, 0.1) << "a tap during the rise is ignored";
    EXPECT_EQ(middle.sprite->Color(), Qt::green);
    EXPECT_FALSE(fan.TopCard()->selected || fan.BottomCard()->selected);
    Tap(strip);
    Tap(fan.BottomCard()->Position() + Vec(0.2, 0));
    Land();
    EXPECT_NEAR(middle.Position().y(), 0, 1e-4);
    EXPECT_EQ(middle.sprite->Color(), Qt::white);
    EXPECT_TRUE(fan.BottomCard()->selected);

    // A blocker on the stage must keep the tap from the cards.
    Build("InputBlocker {}");
    Tap(strip);
    EXPECT_FALSE(middle.selected);
}

TEST_F(PlayingCards, AFanSortsBySuitRankOrCombinationAndCentresItself) {
    using enum rules::EnumCardSort;
    PosCardRm& fan = Fan("2d 9s 3s 9d");
    int sorted = 0;
    const auto expect = [&](rules::EnumCardSort sort, const rules::Cards& combos, const char* order) {
        SortCusFan(
            fan, sort, [&] { ++sorted; }, combos);
        Land();
        EXPECT_EQ(ValuesOf(fan), CardsOf(order));
        EXPECT_THAT(PixelsOf(fan), ElementsAre(-60, -20, 20, 60));
    };
    // Suits come in the order diamonds, spades, and a 2 ranks above a 9.
    expect(BySuit, {}, "9d 2d 3s 9s");
    // Without combinations the order of the last sort stays. Four calls are made in all, yet only
    // three report that they sorted.
    expect(ByCombo, {}, "9d 2d 3s 9s");
    expect(ByCombo, rules::CardUtilRm::Sort(ValuesOf(fan), ByCombo), "9d 9s 3s 2d");
    expect(ByRank, {}, "3s 9d 9s 2d");
    EXPECT_EQ(sorted, 3);
}
