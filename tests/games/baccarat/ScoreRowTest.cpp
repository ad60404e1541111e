// A row of the history on its own.

#include "games/baccarat/BaccaratScoreItem.h"
#include "support/UiTest.h"

using namespace games;

namespace {

struct ScoreRow : UiTest {};

} // namespace

TEST_F(ScoreRow, MarksTheColumnsThatWon) {
    BaccaratScoreItem& row = Instantiate<BaccaratScoreItem>(Root().AddChild<Canvas>());
    row.SetValue({EnumBaccaratBet::betPlayer, EnumBaccaratBet::betPlayer9});
    // Twelve columns joined by dots give eleven dots: four before the first X put it at index 4,
    // two more put the second at 6.
    EXPECT_EQ(row.Property("marks").toStringList().join('.'), "....X..X.....");
    row.Reset();
    EXPECT_FALSE(Sees("X"));
}
