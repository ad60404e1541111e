// The word that pops over a place, on its own.

#include "games/banker/WinSign.h"
#include "support/UiTest.h"

using namespace games;
using WinSigns = UiTest;

TEST_F(WinSigns, ASignShowsOverItsPlaceThenGoesBackToThePool) {
    Node& place = Build("Node { x: 2; y: -1 }");
    WinSign& sign = WinSignPooler::Get().GetPooledItem();
    sign.Show("LOSE", place, true, EnumSound::none, 1);
    Advance(1);
    EXPECT_TRUE(Sees("LOSE"));
    EXPECT_EQ(sign.Position(), place.Position());
    // It pops, stays a second and fades for a second.
    Advance(1.6);
    EXPECT_TRUE(WinSignPooler::Get().Used().empty());
    EXPECT_FALSE(sign.IsActive());
}
