// The admin's badge on its own.

#include "games/qiuqiu/AdminSign.h"
#include "support/UiTest.h"

using namespace games;
using AdminBadge = UiTest;

TEST_F(AdminBadge, MovesOnlyToANewTarget) {
    Node& target = Build("Node { x: 2 }");
    int arrivals = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        AdminSign::Get().SetTarget(target, true, [&] { ++arrivals; });
        Advance(1.1);
    }
    // The second pass names the same node after the badge has had time to arrive, so two calls
    // must give one arrival.
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(AdminSign::Get().Position().x(), 2);
}
