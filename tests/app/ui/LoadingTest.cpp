/*
 * Drives the shared loading overlay and the status bar through their fades by advancing time in
 * steps. The tests stop or interrupt them partway and check which text stays visible, which
 * callbacks run and when the overlay is gone.
 */
#include "app/ui/loading/LoadingBar.h"
#include "app/ui/loading/SingletonLoading.h"
#include "support/UiTest.h"

using namespace app;

namespace {

struct Loading : UiTest {
    SingletonLoading& overlay = SingletonLoading::Get();
};

} // namespace

TEST_F(Loading, ASceneLoadsBehindTheOpaqueOverlayWhichThenStays) {
    // The scene has to be registered under its name before the overlay can load it.
    SceneManager().Register<Component>("SceneMenu", "../tests/engine/EmptyScene.qml");
    overlay.LoadScene(EnumScene::SceneMenu, {});
    EXPECT_TRUE(AdvanceUntil([] { return SceneManager().ActiveName() == "SceneMenu"; }, 1));
    EXPECT_EQ(overlay.node.Alpha(), 1);
    Advance(5);
    EXPECT_TRUE(Sees("LOADING..."));
    overlay.StopLoading(false);
    Advance(0.6);
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(Loading, ThePercentBarWaitsForReportsAndRunsOutBeforeTheFade) {
    overlay.LoadPercent("Joining");
    // Without a report the bar stops at 50% however long it waits.
    Advance(6);
    EXPECT_EQ(TextOf("fillText"), "50%");
    EXPECT_EQ(TextOf("progressText"), "waiting server ...");
    overlay.AddPercent(false, "Room JOINED");
    Advance(0.5);
    EXPECT_EQ(TextOf("progressText"), "room joined");

    overlay.StopLoading(false);
    Advance(0.8);
    // The bar is still running out here, so the overlay has not begun to fade.
    EXPECT_EQ(overlay.node.Alpha(), 1);
    Advance(0.7);
    EXPECT_FALSE(overlay.IsActive());
}

// A wait that arrives while the overlay fades out is answered at once and does not hold the overlay back.
TEST_F(Loading, AStopBeforeFullAlphaDropsTheCallbackAndAWaitDuringTheFadeOutIsAnsweredAtOnce) {
    int calls = 0;
    // Stopped after 0.3 seconds, before the overlay is opaque, so this callback never runs. A
    // total of exactly 10 proves that only the second one did.
    overlay.LoadEvent("first", [&] { ++calls; });
    Advance(0.3);
    overlay.StopLoading(false);
    Advance(0.1);
    overlay.LoadEvent("second", [&] { calls += 10; });
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(Sees("first"));
    Advance(2);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(Loading, TheStatusBarKeepsATextThatArrivesWhileItSlidesOut) {
    LoadingBar& bar = LoadingBar::Get();
    bar.Show("first", {}, {}, 1);
    // The first text was shown for one second, so the bar is now sliding out.
    Advance(1.7);
    bar.Show("second");
    Advance(5);
    EXPECT_TRUE(Sees("second"));
}
