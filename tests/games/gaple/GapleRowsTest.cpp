// The Gaple rows and sign on their own, with no table around them.

#include "games/gaple/GapleRow.h"
#include "games/gaple/GapleSign.h"
#include "table/objects/pieces/PiecesTest.h"
#include "table/objects/pieces/PosGaple.h"

using namespace table;
using namespace games;
using testing::ElementsAre;

namespace {

struct GapleRows : PiecesTest {
    PosCard& NewGapleRow(const QString& qml) { return NewRow("import games.gaple\n" + qml); }
};

} // namespace

// The pips are 1+1, 2+6 and 5+5, which makes 20. Growing to the left, the first tile stays at 0
// and the next two stand 40 and 80 pixels before it.
TEST_F(GapleRows, AnOpenedHandGrowsFromItsAnchorAndCountsItsPips) {
    PosCard& left = NewGapleRow("GapleOpenRow { tileWidth: 39.024 }");
    for (Card* tile : Tiles("11 26 55"))
        OpenGapleTile(left, tile, EnumDirection::Left);
    left.Start(left.posGaple->ShowValue(0));
    // Read before Land, so the total must be there without waiting for the tiles to come to rest.
    EXPECT_EQ(TextOf("textGaple1"), "20");
    Land();
    EXPECT_THAT(PixelsOf(left), ElementsAre(0, -40, -80));
}

TEST_F(GapleRows, OnlyATileThatFitsTheChainReportsATapAndOnlyOnce) {
    PosCard& hand = NewGapleRow("GapleTurnRow {}");
    const std::vector<Card*> tiles = Tiles("13 24 56");
    for (Card* tile : tiles)
        hand.DrawTurn(tile, EnumCardMode::OpenAll);
    std::vector<Card*> tapped;
    const auto note = [&](Card& tile) { tapped.push_back(&tile); };
    // No tile here has a blank half, so ends 0 and 0 light nothing. With ends 3 and 5, 13 and 56
    // fit while 24 is dimmed.
    EXPECT_FALSE(LightFittingTiles(hand, false, true, 0, 0, note));
    EXPECT_TRUE(LightFittingTiles(hand, false, true, 3, 5, note));
    Land();
    // The dimmed tile stays silent, and the second tap on 56 adds nothing to the first.
    for (const int index : {1, 2, 2})
        Tap(tiles[index]);
    EXPECT_THAT(tapped, ElementsAre(tiles[2]));
    EXPECT_FLOAT_EQ(tiles[0]->node.Alpha(), 1);
    EXPECT_FLOAT_EQ(tiles[1]->node.Alpha(), 0.2f);

    // After the reset even a tile that fitted reports no tap, and the dimmed one is back at full
    // strength.
    ResetTileTouch(hand, nullptr, true);
    Tap(tiles[0]);
    EXPECT_EQ(tapped.size(), 1);
    EXPECT_FLOAT_EQ(tiles[1]->node.Alpha(), 1);
}

TEST_F(GapleRows, TheGapleSignPointsAtSeatsThenLeavesAndRefusesASecondShow) {
    games::GapleSign& sign = Instantiate<games::GapleSign>(Root());
    QStringList events;
    sign.onPointAt.Set(this, [&](const std::vector<int>& sits) { events << QString::number(sits.size()); });
    sign.onLeave.Set(this, [&] { events << "left"; });
    sign.Show("Alert041", {}, {1, 5}, {}, 3);
    // The first sign is still up, so this call is refused whole: neither its seat nor its callback
    // reaches events.
    sign.Show(
        {}, "second", {3}, [&] { events << "second"; }, 0);
    Advance(0.6);
    EXPECT_TRUE(Sees("Dead end"));
    Advance(3.6);
    EXPECT_FALSE(sign.IsActive());
    // The sign has already left, so this callback must not run.
    sign.Hide([&] { events << "hidden twice"; });
    Land();
    EXPECT_THAT(events, ElementsAre("2", "left"));
}
