// The rows of a Cus seat on their own: the closed cards with their count, and the opened ones with their
// totals.

#include "games/cus/CusRow.h"
#include "table/objects/pieces/PiecesTest.h"

using namespace table;
using namespace games::cus;
using testing::ElementsAre;

namespace {

struct CusRows : PiecesTest {
    PosCardRm& NewCusRow(const QString& qml) { return NewRow<PosCardRm>("import games.cus\n" + qml); }
};

} // namespace

TEST_F(CusRows, ACusSeatCountsItsCardsAndShowsOnlyTotalsThatAreNotZero) {
    PosCardRm& seat = NewCusRow("CusSeatRow {}");
    PosCardRm& open = NewCusRow("CusOpenRow { y: 1 }");
    const Sequence deal = seat.NewSequence();
    for (Cardrm* card : Cards("3d 9s Kh"))
        DealCusCard(seat, deal, card, 0.2, 0.1 * seat.Count(), false);
    Land();
    EXPECT_THAT(PixelsOf(seat), ElementsAre(-90, -77, -64));
    OpenCusCard(open, {}, seat.TopCard(), 0, {open.Position(), FaceUp, Uniform(0.5)}, 0.2);
    open.SetSummary(true, -1500, 0.25f, 0, 0, {}, "0 X 5K");
    Land();
    EXPECT_EQ(TextOf("cardCountText"), "2");
    EXPECT_EQ(PictureOf(open.TopCard()), "cards/d03");
    EXPECT_EQ(TextOf("sumText0"), "-1.5K");
    EXPECT_EQ(FindId("sumText0")->property("color"), QColor(Qt::red));
    EXPECT_FALSE(FindId("sumText1"));
}
