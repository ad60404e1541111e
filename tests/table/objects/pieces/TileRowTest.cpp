/*
 * Checks how tiles glide, turn and line up in a row, and what a row announces once its hand is
 * opened. Tests build rows from short layout strings, put tiles in through the row's own calls or
 * the baccarat helpers, and then let time run. Rows are measured after Land, since tiles need time
 * to reach their places. Tiles are named by their two halves, and the face index counts those
 * names in order: 00 is 0, 06 is 6, 11 is 7.
 */
#include "games/baccarat/BaccaratRow.h"
#include "games/gaple/GapleRow.h"
#include "table/objects/pieces/PiecesTest.h"
#include "table/objects/pieces/PosValue.h"

using namespace table;
using namespace games;
using testing::ElementsAre;

namespace {

struct TileRow : PiecesTest {
    PosCard& Opened(std::string_view names) {
        PosCard& row = NewRow("OpenRow { tileWidth: 39.024 }");
        for (Card* tile : Tiles(names))
            row.OpenCard(tile, EnumOrderLayer::CardTurn);
        return row;
    }
};

} // namespace

// Tile 25 has face index 16: seven tiles start with 0, six with 1, and 22, 23 and 24 take 13 to
// 15.
TEST_F(TileRow, ATileGlidesToItsTargetAndShowsItsFaceOnlyPastAQuarterTurn) {
    Card& tile = *Tiles("25")[0];
    tile.SetTarget({Vec(3, -1), FaceUp, Uniform(0.5)});
    // Checked frame by frame, because the picture has to change in the middle of the turn; the
    // bound on x also rules out a glide that overshoots and swings back.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        EXPECT_EQ(PictureOf(&tile), tile.node.Forward().z() < 0 ? "tiles/16" : "tiles/back");
        EXPECT_LE(tile.Position().x(), 3);
    }
    EXPECT_FALSE(tile.IsGliding());
    EXPECT_EQ(tile.Position(), Vec(3, -1));
    EXPECT_EQ(PictureOf(&tile), "tiles/16");

    // At exactly 90 degrees the tile stands edge-on, which still counts as the back.
    tile.SetTransform({{}, {0, 90, 0}, Uniform(1)});
    EXPECT_EQ(PictureOf(&tile), "tiles/back");
    // Faces run from 0 to 27, so these are the nearest values outside; both give the back even
    // with the tile turned face up.
    for (const int noFace : {-1, 28}) {
        tile.faceIdx = noFace;
        tile.SetTransform({{}, FaceUp, Uniform(1)});
        EXPECT_EQ(PictureOf(&tile), "tiles/back");
    }
    // The special picture is named by the pips of one half, 4, and not by the face index, which is
    // 22 for this tile.
    tile.faceIdx = rules::TileOf(4, 4);
    tile.isBalakGaple = true;
    tile.ShowFrontFace();
    EXPECT_EQ(PictureOf(&tile), "tiles/balak4");
}

TEST_F(TileRow, DealtTilesLieSideBySideOnATableOfAnyScale) {
    for (const double tableScale : {1.0, 0.5}) {
        SceneNode& table = Root().AddChild();
        PosCard& deck = NewRow("TileRow { tileWidth: 20; y: 2 }");
        PosCard& seat = NewRow("TileRow { tileWidth: 39.024 }");
        seat.node.SetParent(table);
        // The deck is not put under the scaled table, so a dealt tile has to take on the seat's
        // scale on its way.
        table.SetScale(tableScale);
        for (Card* tile : Tiles("00 01 02 03 04"))
            deck.SetCard(tile);
        // Each deal takes whatever tile is then on top, so the hand lists 4, 3, 2, 1 and tile 0
        // stays behind.
        for (int dealt = 0; dealt < 4; ++dealt)
            seat.DrawCard(deck.TopCard(), -1, EnumOrderLayer::CardTable);
        Land();

        // Neighbours stand 2h apart: at full scale four tiles centre on -60, -20, 20 and 60
        // pixels, at half scale on half of that.
        const int h = qRound(20 * tableScale);
        EXPECT_THAT(PixelsOf(seat), ElementsAre(-3 * h, -h, h, 3 * h));
        EXPECT_NEAR(seat.TopCard()->sprite->WorldScale().x() * 60, 39.024 * tableScale, 0.01);
        EXPECT_THAT(seat.Faces(), ElementsAre(4, 3, 2, 1));
        EXPECT_THAT(deck.Faces(), ElementsAre(0));
        EXPECT_EQ(PictureOf(seat.TopCard()), "tiles/back");

        deck.AddCard(seat.GetCardByFaceIndex(3));
        // Taking tile 3 out leaves a hole. Closing it centres the three tiles left, now running
        // from right to left: 40, 0, -40 at full scale.
        CloseHandGap(seat);
        Land();
        EXPECT_THAT(PixelsOf(seat), ElementsAre(2 * h, 0, -2 * h));
    }
}

TEST_F(TileRow, AFoldedPileIsFannedAndStaysWhenATileIsDealtBesideIt) {
    PosCard& seat = NewRow("TileRow { tileWidth: 39.024 }");
    for (Card* tile : Tiles("00 01")) {
        tile->isFold = true;
        seat.FoldCard(tile);
    }
    // The pile keeps the middle and the new tile lands one step of 40 pixels beside it; a plain
    // hand of three would spread over -40, 0 and 40 instead.
    seat.DrawCard(Tiles("02")[0], -1, EnumOrderLayer::CardTable);
    Land();
    EXPECT_THAT(PixelsOf(seat), ElementsAre(0, 0, 40));
    EXPECT_NEAR(seat.CardList[0]->node.Euler().z(), 45, 0.1);
    EXPECT_NEAR(seat.CardList[1]->node.Euler().z(), 90, 0.1);
}

TEST_F(TileRow, OpenedHandsReadFromTheLeftOrGrowFromTheirAnchor) {
    PosCard& hand = Opened("00 01 02 03");
    PosCard& reversed = NewRow("OpenRow { tileWidth: 39.024; tiles: 2 }");
    for (Card* tile : Tiles("11 12"))
        OpenBaccaratTile(reversed, tile, true, EnumOrderLayer::CardTable);
    PosCard& dealt = NewRow("TileRow { tileWidth: 39.024 }");
    for (Card* tile : Tiles("11 12"))
        DealBaccaratTile(dealt, tile, -1, false);
    Land();
    EXPECT_THAT(PixelsOf(hand), ElementsAre(-60, -20, 20, 60));
    EXPECT_EQ(PictureOf(hand.TopCard()), "tiles/03");
    EXPECT_THAT(PixelsOf(dealt), ElementsAre(-20, 20));
    EXPECT_THAT(PixelsOf(reversed), ElementsAre(20, -20));
}

TEST_F(TileRow, AnOpenedHandShowsItsValuesOrItsName) {
    PosValue& value = *Opened("00 01 02 11").posValue;
    const auto qiu = [&](int val1, int val2, int spcl, const char* tiles) {
        // Each value is the pip sum of two tiles modulo ten: 26 and 00 make 8, 12 and 55 make 13
        // and so 3.
        CardData record;
        std::tie(record.val1, record.val2, record.spcl, record.cards) =
            std::tuple(val1, val2, spcl, rules::TilesOf(tiles));
        return value.ShowOpenValue(record, true);
    };
    const auto expect = [&](Routine routine, const QString& values, const QStringList& sounds) {
        value.HideValue();
        sound.played.clear();
        value.Start(std::move(routine));
        Advance(0.6);
        EXPECT_EQ(Values(), values);
        EXPECT_EQ(sound.played, sounds) << values;
    };
    using enum rules::EnumQiuSpecial;
    expect(qiu(8, 3, 0, "26 00 12 55"), "8||3", {});
    expect(qiu(9, 9, 0, "36 00 45 55"), "|DOUBLE|", {"fire"});
    // Special 3 has two titles: these four tiles hold 5 pips in all, those of the next case 6.
    expect(qiu(1, 4, 3, "00 01 02 11"), "|SMALL5|", {"fire"});
    expect(qiu(1, 5, 3, "00 01 03 11"), "|SMALL|", {"fire"});
    expect(value.OpenValueBQiu({false, Big43, 3, 0}, 0.5), "|BIG43|", {"explode"});
    expect(value.OpenValueBQiu({false, Double, 9, 9}, 0), "9|DOUBLE|9", {"fire"});
    expect(value.OpenValueBCeme(CemeValue{.IsTwin = true, .pair = 4}, 0), "|TWIN|", {"explode"});
    expect(value.OpenValueBCeme(CemeValue{.pair = 9}, 0), "|QIU|9", {"fire"});
    CardData baccarat;
    std::tie(baccarat.val1, baccarat.val2) = std::pair(6, -1);
    expect(value.OpenValueBaccarat(baccarat), "||6", {});
    // With no value passed in, the text is 1, which is what the row's first two tiles, 00 and 01,
    // add up to.
    expect(value.OpenValueBCeme(std::nullopt, 0), "||1", {});
    // Has to come before the first record marked true, which brings up the background and the
    // light.
    EXPECT_FALSE(FindId("bankerBackground"));
    expect(value.OpenValueBQiu({true, None, 7, 2}, 0), "7||2", {});
    EXPECT_TRUE(FindId("bankerBackground") && FindId("bankerLight"));
    Advance(3);
    EXPECT_FALSE(FindId("bankerLight"));
}

TEST_F(TileRow, AFadeThatIsTakenBackAtOnceLeavesNothingDim) {
    PosCard& hand = Opened("00 01 02 36");
    hand.Start(hand.posValue->OpenValueBQiu({.pair0 = 1, .pair1 = 1}, 0));
    FadeRow(hand, false, 0.5);
    Advance(0.2);
    // This fade ends at 0.3 s, the first would have ended at 0.5 s. Were the first still running,
    // it would have the last word and leave the row dim.
    FadeRow(hand, true, 0.1);
    Land();
    EXPECT_EQ(FindId("valueLeft")->opacity(), 1);
    EXPECT_EQ(hand.TopCard()->node.Alpha(), 1);
}

// A second dimming while the first runs lets it finish: stopping it would leave the tile half dim.
TEST_F(TileRow, ADimAskedForAgainStillEndsDim) {
    Card& tile = *Tiles("01").front();
    tile.SetEnabled(false);
    Advance(0.2);
    tile.SetEnabled(false);
    Land();
    EXPECT_FLOAT_EQ(tile.node.Alpha(), Card::DimAlpha);
}
