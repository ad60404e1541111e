/*
 * Drives what surrounds the table (dealer, felt, drone, envelope, connection signs, camera and
 * event banner) through its public calls and checks what can be seen as time is advanced. Most of
 * these objects are reached through Get, so a test acts on one shared instance whose state carries
 * over from step to step. Many checks come in pairs, one just before and one just after a moment,
 * and the sums of the Advance calls pin down when something happens.
 */
#include "engine/Stage.h"
#include "support/UiTest.h"
#include "table/objects/scenery/CameraController.h"
#include "table/objects/scenery/Carriers.h"
#include "table/objects/scenery/Connection.h"
#include "table/objects/scenery/Dealer.h"
#include "table/objects/scenery/Drone.h"
#include "table/objects/scenery/TableLogo.h"
#include "table/objects/scenery/TopEvent.h"

using namespace table;
using Scenery = UiTest;

TEST_F(Scenery, TheDealerDoesNotRepeatHerself) {
    Dealer& dealer = Dealer::Get();
    dealer.ShowHideText("NEW ROUND", 1);
    EXPECT_TRUE(Sees("NEW ROUND"));
    Advance(1.5);
    dealer.ShowHideText("NEW ROUND", 1);
    EXPECT_FALSE(Sees("NEW ROUND"));
    // A different text in between makes the old one new again. Shown without a duration, it is
    // still there after 5 s.
    dealer.ShowHideText("Blind", 1);
    dealer.ShowHideText("NEW ROUND");
    Advance(5);
    EXPECT_TRUE(Sees("NEW ROUND"));
}

TEST_F(Scenery, CountdownsEndWithTheirCallbackAndLeaveNoText) {
    int ended = 0;
    Dealer::Get().StartCountDown(6, "BET", false, {}, [&] { ++ended; });
    TableLogo::Get().StartCountdown(4, false);
    Advance(2.1);
    // After 2.1 s the dealer has 3.9 s left and shows 3, while the felt has 1.9 s left and shows
    // 2: the two do not round alike.
    EXPECT_EQ(TextOf("dealerText") + ", " + TextOf("tableText"), "BET 3, GAME RESET IN 2");
    Advance(3);
    // The count is read after the stop, so the end and the stop together may report only once.
    Dealer::Get().StopCountDown();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Sees("BET") || Sees("RESET"));
    EXPECT_TRUE(FindId("logo"));
}

TEST_F(Scenery, TheFeltShowsTheBettingRuleOnceItIsSet) {
    TableLogo& logo = TableLogo::Get();
    EXPECT_FALSE(Sees("RAISE"));
    // The rule is the same in both calls, so the first argument alone switches the text.
    logo.SetRule(true, EnumBetRule::NoRule);
    EXPECT_TRUE(Sees("RAISE"));
    logo.SetRule(false, EnumBetRule::NoRule);
    EXPECT_FALSE(Sees("RAISE"));
}

TEST_F(Scenery, TheDroneDeliversAfterTwoLegsAndStaysBusyUntilItsSoundHasGone) {
    // The ends lie 4 apart, too far for a circle of radius 1. The middle point still comes out 2
    // from the centre, as on a half circle.
    EXPECT_NEAR(PointOnArc(Vec(-2, 0), Vec(2, 0), 1, 0.5).length(), 2, 1e-4);
    // The sign of the third argument picks the side to which the arc bends.
    EXPECT_LT(
        PointOnArc(Vec(-2, 0), Vec(2, 0), 10, 0.5).y() * PointOnArc(Vec(-2, 0), Vec(2, 0), -10, 0.5).y(), 0);

    Drone::Get().Show("Maintenance at noon");
    Advance(9.5);
    EXPECT_FALSE(Sees("Maintenance"));
    Advance(1);
    EXPECT_TRUE(Sees("Maintenance"));
    // That makes 22.5 s since Show, with the drone still busy; one second later it is free.
    Advance(12);
    EXPECT_TRUE(Drone::Get().IsActive());
    Advance(1);
    EXPECT_FALSE(Drone::Get().IsActive());
}

TEST_F(Scenery, ASecondEnvelopeDoesNotLoseTheFirstOnesDelivery) {
    QStringList delivered;
    EnvelopeSign& envelope = EnvelopeSign::Get();
    envelope.MoveToTarget({}, Vec(2, 0), [&] { delivered << "first"; });
    Advance(1);
    // Sent while the first flight is still under way. Both callbacks must run, in the order of the
    // calls, and the sign stays active until the later flight is over.
    envelope.MoveToTarget({}, Vec(-2, 0), [&] { delivered << "second"; });
    Advance(2.5);
    EXPECT_TRUE(envelope.IsActive());
    Advance(0.6);
    EXPECT_EQ(delivered, QStringList({"first", "second"}));
    EXPECT_FALSE(envelope.IsActive());
}

TEST_F(Scenery, APoorConnectionShows) {
    PingData::Get().Set(1499);
    EXPECT_FALSE(Sees("sec"));
    PingData::Get().Set(1500);
    EXPECT_TRUE(Sees("1.5 sec"));

    LowConnection& watchdog = LowConnection::Get();
    watchdog.SetEnabled(true);
    Advance(14);
    // The ping at 14 s restarts the wait: nothing shows at 28 s, and the sign is up at 29.1 s,
    // just over 15 s after the ping.
    watchdog.Ping();
    Advance(14);
    EXPECT_FALSE(watchdog.IsActive());
    Advance(1.1);
    EXPECT_TRUE(watchdog.IsActive());
}

TEST_F(Scenery, TheCameraComesToRestEvenAcrossASceneChange) {
    const Node& camera = Engine::Current().GetStage().Camera();
    CameraController::ShakeCamera();
    Advance(0.1);
    EXPECT_GT(camera.Position().length(), 0);
    // The camera belongs to the stage, so the reference outlives the load, and the offset of a
    // shake cut off here would stay in the next scene.
    SceneManager().Load({});
    Advance(0.5);
    EXPECT_LT(camera.Position().length(), 1e-5);
}

TEST_F(Scenery, TheEventBannerDocksComesBackOnATapAndLeavesWithANotice) {
    TopEvent& banner = TopEvent::Get();
    banner.ShowEvent({}, Vec(-4, 2), "Double XP", core::UtcNow().addSecs(30));
    const auto lit = [&] { return FindId("lightSpark") != nullptr; };
    Advance(5);
    EXPECT_FLOAT_EQ(banner.Position().x(), -4);
    Advance(0.5);
    EXPECT_TRUE(lit());
    Tap(banner);
    Advance(1.5);
    EXPECT_LT(banner.Position().length(), 1e-4);
    EXPECT_FALSE(lit());
    // Docked again after five seconds; the first sweep of the showing is spent, so the light keeps its pause.
    Advance(4.5);
    EXPECT_FLOAT_EQ(banner.Position().x(), -4);
    EXPECT_FALSE(lit());
    // The showing is 11.5 s old here and the event was given 30 s, so the notice is due well
    // within this limit.
    ASSERT_TRUE(AdvanceUntil([&] { return Sees("Event Double XP sudah berakhir"); }, 30));
    EXPECT_FALSE(banner.IsActive());
}
