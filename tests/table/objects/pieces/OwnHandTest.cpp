/*
 * Follows a player's own hand of tiles from the deal through peeking, revealing, mixing and
 * handing over. Deal draws the tiles and then arms the row for taps or for dragging, depending on
 * the mode; the row answers by offering the mix and switch callbacks, which the fixture keeps. An
 * empty callback therefore means that the button is not offered. Since moves take time, the tests
 * let the tiles land before they read places, faces and values.
 */
#include "devtools/tableview/HoldemTiles.h"
#include "table/objects/pieces/PiecesTest.h"
#include "table/objects/pieces/PosTouch.h"

using namespace table;
using namespace devtools::tableview;
using rules::TilesOf;
using testing::ElementsAre;
using enum EnumCardMode;

namespace {

// Tiles lie 60 pixels apart, and a covered one shows 1.5 pixels.
struct OwnHand : PiecesTest {
    // The row calls this both to offer the buttons and, with empty callbacks, to take them away.
    void ShowHideMixSwitch(OnCallback mix, OnCallback change) override {
        std::tie(onMix, onSwitch) = std::tie(mix, change);
    }

    // As a table deals and arms a hand.
    void Deal(std::string_view names, EnumCardMode mode) {
        // The row is disarmed before tiles are added and armed once they have been drawn. Four
        // tiles in HideLast have one covered and need dragging; with fewer, all are open and taps
        // will do.
        touch.DisableTouch();
        touch.DisableDrag(false);
        if (mode == HideAll || mode == HidePair)
            touch.ResetDragPosition();
        for (Card* tile : Tiles(names))
            hand.DrawTurn(tile, mode);
        Advance(0.7);
        if (mode == OpenAll || (mode == HideLast && hand.Count() < 4))
            touch.EnableTouch();
        else
            touch.EnableDrag(mode, EnumLayout::simple);
        Land();
    }

    void DoubleTap(Card* tile) {
        Tap(tile);
        Tap(tile);
        Land();
    }

    // Must stay above hand, which is looked up on its node.
    PosTouch& touch = NewRow<PosTouch>("HandRow { y: -2; tileWidth: 58.537 }");
    PosCard& hand = *touch.node.Get<PosCard>();
    OnCallback onMix;
    OnCallback onSwitch;
};

// What a mode should look like with four tiles dealt: where they lie, which values show, and the
// index of the tile to drag, which lies on a covered one.
struct HiddenMode {
    EnumCardMode mode;
    std::vector<int> pixels;
    QString values;
    int top;
};

struct HiddenHand : OwnHand, testing::WithParamInterface<HiddenMode> {};

} // namespace

TEST_P(HiddenHand, IsPeekedAtByDraggingRevealedByADoubleTapAndThenMixed) {
    const HiddenMode& expected = GetParam();
    Deal("01 02 34", expected.mode);
    Deal("26", expected.mode);
    EXPECT_EQ(PixelsOf(hand), expected.pixels);
    EXPECT_EQ(Values(), expected.values);
    EXPECT_FALSE(onMix);
    EXPECT_TRUE(Sees("Drag to peek"));

    Card& top = *hand.CardList[expected.top];
    const int order = top.SortingOrder();
    const Vec3 rest = top.Position();
    Press(rest);
    MoveTo(rest + Vec(1.5, 0.3));
    // The dragged tile follows the pointer and comes to the front, while the last tile of the hand
    // stays where it is.
    EXPECT_NEAR(top.Position().x(), rest.x() + 1.5, 0.02);
    EXPECT_EQ(top.SortingOrder(), 107);
    EXPECT_EQ(PixelsOf(hand)[3], expected.pixels[3]);
    if (expected.mode == HideAll) {
        // The tiles between spread evenly: with the dragged one near 1.5 and the last near 0, they
        // lie at 1 and 0.5.
        EXPECT_NEAR(hand.CardList[1]->Position().x(), 1, 0.03);
        EXPECT_NEAR(hand.CardList[2]->Position().x(), 0.5, 0.03);
    }
    Release(top.Position());
    Land();
    EXPECT_EQ(PixelsOf(hand), expected.pixels);
    EXPECT_EQ(top.SortingOrder(), order);

    DoubleTap(&top);
    EXPECT_THAT(PixelsOf(hand), ElementsAre(-92, -31, 31, 92));
    // A pair is worth the last digit of its pips: 01 02 makes 3, and 34 26 makes 15, so 5. After
    // the mix both pairs make 9, and one word replaces the two values.
    EXPECT_EQ(Values(), "3||5");
    EXPECT_TRUE(onMix && onSwitch);
    Tap(top);
    Land();
    EXPECT_EQ(hand.Faces(), TilesOf("34 02 01 26"));
    EXPECT_THAT(PixelsOf(hand), ElementsAre(-92, -31, 31, 92));
    EXPECT_EQ(Values(), "|DOUBLE|");
}

INSTANTIATE_TEST_SUITE_P(Modes, HiddenHand,
                         testing::Values(HiddenMode{HideAll, {-4, -1, 1, 4}, "||", 0},
                                         HiddenMode{HidePair, {-34, -31, 34, 31}, "||", 2},
                                         HiddenMode{HideLast, {-61, -1, 61, 59}, "3||", 2}),
                         [](const auto& info) { return EnumName(info.param.mode).toStdString(); });

TEST_F(OwnHand, TheLastTileStaysCoveredAfterAMixWhateverModeCameBefore) {
    // Leaves another mode behind, so that the deal has to replace it. The third tile must still
    // lie above the fourth, or the covered face would show.
    touch.EnableDrag(HideAll, EnumLayout::simple);
    Deal("01 02 34", HideLast);
    onMix();
    Land();
    Deal("26", HideLast);
    EXPECT_GT(hand.CardList[2]->SortingOrder(), hand.CardList[3]->SortingOrder());
}

TEST_F(OwnHand, TapsCycleThroughThePairingsAndTheButtonsFollowTheTileCount) {
    Deal("01 02 34", OpenAll);
    EXPECT_TRUE(onMix && !onSwitch);
    EXPECT_EQ(Values(), "3||");
    Deal("56", OpenAll);
    // Four tiles pair up in three ways, so the third tap is back at the first pairing, with its
    // left pair turned round.
    for (const char* pairing : {"34 02 01 56", "34 01 02 56", "02 01 34 56"}) {
        Tap(hand);
        Land();
        EXPECT_EQ(hand.Faces(), TilesOf(pairing));
        EXPECT_THAT(PixelsOf(hand), ElementsAre(-90, -30, 30, 90));
    }
    onSwitch();
    Land();
    EXPECT_EQ(Values(), "8||3");
    touch.DisableTouch();
    Tap(hand);
    EXPECT_EQ(hand.Faces(), TilesOf("34 56 02 01"));
    EXPECT_FALSE(onMix || onSwitch);
}

TEST_F(OwnHand, ButtonsPressedDuringAMoveAreIgnoredButReadyWaitsForIt) {
    Deal("34 02 01 35", OpenAll);
    std::vector<std::vector<int>> sent;
    // Only this first press counts, and it pairs 01 02 with 34 35. The request for the hand waits
    // for the move, then gets the better pair first: 34 35 makes 15, so 5, against 3.
    onMix();
    Frames(4);
    onMix();
    onSwitch();
    touch.GetReadyCards([&](const auto&) { sent.push_back(hand.Faces()); });
    Land();
    EXPECT_THAT(sent, ElementsAre(TilesOf("34 35 01 02")));
    EXPECT_THAT(PixelsOf(hand), ElementsAre(-90, -30, 30, 90));

    touch.GetReadyCards([&](const auto&) { sent.push_back(hand.Faces()); });
    EXPECT_EQ(sent.size(), 2) << "a hand that is in order is handed over at once";
}

TEST_F(OwnHand, AHandTakenAwayDuringAMixIsNotArmedAgain) {
    Deal("34 02 01 35", OpenAll);
    onMix();
    // The mix is still running here, and its end must not bring back the buttons or the values.
    touch.DisableTouch();
    Land();
    EXPECT_FALSE(onMix);
    EXPECT_EQ(Values(), "||");
}

TEST_F(OwnHand, AFoldedHandStaysDownAndItsNoticeAlwaysEnds) {
    for (Card* tile : Tiles("01 02 34 56")) {
        tile->isHiding = true;
        hand.DrawFold(tile);
    }
    touch.EnableTouch(0.3, true);
    Land();
    EXPECT_THAT(PixelsOf(hand), ElementsAre(-90, -30, 30, 90));
    EXPECT_EQ(PictureOf(hand.TopCard()), "tiles/back");
    SetRowAlpha(hand, false);
    // The second round shows that the notice can come again after it has ended. The faces stay in
    // order, so these taps do not mix.
    for (int time = 0; time < 2; ++time) {
        Tap(hand);
        EXPECT_EQ(Values(), "|VIP ONLY|");
        Advance(2.1);
        EXPECT_EQ(Values(), "||");
        EXPECT_FALSE(FindId("handHint"));
    }
    EXPECT_EQ(hand.Faces(), TilesOf("01 02 34 56"));
}

TEST_F(OwnHand, ACemeHandIsRevealedButNeverValued) {
    PosTouch& ceme = NewRow<PosTouch>("HandRow { peekOnly: true; tileWidth: 58.537 }");
    PosCard& row = *ceme.node.Get<PosCard>();
    for (Card* tile : Tiles("12 45"))
        row.DrawTurn(tile, HideAll);
    ceme.EnableDrag(HideAll, EnumLayout::simple);
    Land();
    DoubleTap(row.BottomCard());
    EXPECT_THAT(PixelsOf(row), ElementsAre(-31, 31));
    EXPECT_EQ(Values(), "||");
}

TEST_F(OwnHand, SixTilesCycleThroughAllTheirPairingsWithFourOnShow) {
    for (Card* tile : Tiles("01 02 34 56 15 26")) {
        tile->Idx = hand.Count();
        DrawHoldemTurn(hand, tile);
    }
    Land();
    // Starts on the last of the 18 arrangements, so the first step has to wrap round to 0.
    touch.InitTouch(17);
    std::set<std::vector<int>> seen;
    for (int step = 0; step < 18; ++step) {
        touch.CycleCombo();
        Advance(0.3);
        EXPECT_EQ(touch.CurrentCombo(), step);
        EXPECT_THAT(PixelsOf(hand), ElementsAre(-90, -30, 30, 90, 0, 0));
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(PictureOf(hand.CardList[i]), "tiles/back");
        seen.insert(hand.Faces());
    }
    EXPECT_EQ(seen.size(), 18);
}
