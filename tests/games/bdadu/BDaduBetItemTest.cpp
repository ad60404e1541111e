/*
 * Checks how a row writes each kind of bet, first while it only waits, then once it is settled by
 * a roll. One helper flattens the row into a string, so each case compares the faces, the number
 * and the caption at once.
 */
#include "games/bdadu/BDaduBetItem.h"
#include "support/UiTest.h"

using namespace games::bdadu;

namespace {

using DiceBetRow = UiTest;

TEST_F(DiceBetRow, ShowsItsFacesAndResult) {
    using enum EnumBDaduBet;
    Canvas& canvas = Root().AddChild<Canvas>();
    // Takes the last character of each die's source as its face, so Triple4 reads "444" before the
    // bar.
    const auto shown = [&](const char* line) {
        QString all;
        for (const char* id : {"die0", "die1", "die2"})
            if (const QQuickItem* die = FindId(id))
                all += die->property("source").toString().right(1);
        return all + TextOf("betNumber") + "|" + TextOf(line);
    };
    BDaduBetItem& placed = Instantiate<BDaduBetItem>(canvas);
    for (const auto& [kind, text] : {std::pair{Big, "(11-17)|BIG $5K"},
                                     {Triple, "ANY|TRIPLE $5K"},
                                     {Triple4, "444|TRIPLE4 $5K"},
                                     {Double2, "22|DOUBLE2 $5K"},
                                     {Number12, "12|NUMBER $5K"},
                                     {Pair46, "64|PAIR46 $5K"},
                                     {Single5, "5|SINGLE5 $5K"}}) {
        placed.SetBetItem({kind, 5000});
        EXPECT_EQ(shown("betInfo"), text);
    }
    placed.Resett();

    BDaduBetItem& settled = Instantiate<BDaduBetItem>(canvas, BDaduBetItem::WinTemplate);
    settled.SetBetItem({Number7, 5000, 30000}, DiceData{{1, 2, 4}});
    EXPECT_EQ(shown("betWin"), "124|NUMBER 7 WIN $30K");
    // The faces add up to 6, not 7, so the row shows the number and the lost stake.
    settled.SetBetItem({Number7, 5000}, DiceData{{1, 2, 3}});
    EXPECT_EQ(shown("betWin"), "7|NUMBER 7 LOSE $5K");
}

} // namespace
