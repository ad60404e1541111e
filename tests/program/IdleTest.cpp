#include "app/ui/popups/PopupManager.h"
#include "shop/notices/PopupTutorial.h"
#include "shop/rewards/PopupBonus.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"

#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

namespace {

// The city's sparks step four times a second; a screen that draws more often than this when left alone, or
// whose loop runs more often, is spending a player's battery on nothing.
constexpr int MostFramesASecond = 6;
// Under a window that covers the stage nothing moves, and a window waiting for a tap is a still picture:
// each frame drawn would compose the whole window again over what changed beneath it.
constexpr int MostCoveredFramesASecond = 2;
constexpr double WatchedSeconds = 4;

class Idle : public AppTest {
protected:
    // The frames that the window draws while the screen is left alone, with the clock stepped at 60 frames a
    // second and the window's own short wait before each draw let pass in real time; and the frames that the
    // engine's loop runs meanwhile.
    struct Frames {
        int drawn = 0;
        int run = 0;
    };
    Frames FramesOver(double seconds) {
        Frames frames;
        const QMetaObject::Connection counting =
            QObject::connect(&Window(), &QQuickWindow::afterRendering, [&] { ++frames.drawn; });
        const std::uint64_t firstRun = engine::Time::Frame();
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Advance(1.0 / 60);
            QTest::qWait(6);
        }
        QObject::disconnect(counting);
        frames.run = int(engine::Time::Frame() - firstRun);
        return frames;
    }

    void OpenMenu() {
        SignIn();
        LoadScene(app::EnumScene::SceneMenu);
        Advance(5);
        // The day's reward comes first, and waits for a tap.
        for (int tries = 0; tries < 5 && FindId("tapInfoText"); ++tries) {
            TapId("tapInfoText");
            Advance(3);
        }
        ASSERT_FALSE(FindId("tapInfoText"));
    }

    void ExpectAtRest() {
        Advance(5);
        const Frames frames = FramesOver(WatchedSeconds);
        EXPECT_LE(frames.drawn, MostFramesASecond * WatchedSeconds);
        EXPECT_LE(frames.run, MostFramesASecond * WatchedSeconds);
        // Something must still be drawn, or the count would not show a screen that never stops.
        EXPECT_GT(frames.drawn, 0);
    }

    void ExpectStillWhileCovered() {
        Advance(5);
        const Frames frames = FramesOver(WatchedSeconds);
        EXPECT_LE(frames.drawn, MostCoveredFramesASecond * WatchedSeconds);
        EXPECT_LE(frames.run, MostCoveredFramesASecond * WatchedSeconds);
    }
};

TEST_F(Idle, TheSignInScreenDrawsOnlyItsBackdropsSteps) {
    LoadScene(app::EnumScene::SceneAuth);
    ExpectAtRest();
}

TEST_F(Idle, TheProfileChoiceHoldsTheSignInStill) {
    LoadScene(app::EnumScene::SceneAuth);
    Advance(1);
    TapId("btnContinue");
    Advance(1.2);
    TapId("btnGoogle");
    ASSERT_TRUE(AdvanceUntil([&] { return FindId("inputName") != nullptr; }, 5));
    ExpectStillWhileCovered();
}

// The gift bursts and its lights turn while the chips fly, and then the window waits for its tap.
TEST_F(Idle, TheDaysGiftWaitingIsAStillPicture) {
    SignIn();
    LoadScene(app::EnumScene::SceneMenu);
    ASSERT_TRUE(AdvanceUntil([&] { return FindId("tapInfoText") != nullptr; }, 10));
    ExpectStillWhileCovered();
}

TEST_F(Idle, TheMenuDrawsOnlyTheBackdropsStepsAndNothingMovesUnderItsWindows) {
    OpenMenu();
    ExpectAtRest();
    const auto expectStillUnder = [&](const char* window, const std::function<void()>& open,
                                      const std::function<void()>& close) {
        SCOPED_TRACE(window);
        open();
        ExpectStillWhileCovered();
        close();
        ExpectAtRest();
    };
    expectStillUnder(
        "the shop",
        [] {
            app::PopupManager::Get<shop::PopupShop>().ShowShop(app::EnumMerchant::None,
                                                               app::EnumItemType::Chip);
        },
        [] { app::PopupManager::Get<shop::PopupShop>().Hide(); });
    expectStillUnder(
        "the daily bonus", [] { app::PopupManager::Get<shop::PopupBonus>().Show(); },
        [] { app::PopupManager::Get<shop::PopupBonus>().Hide(); });
    expectStillUnder(
        "the tour", [] { app::PopupManager::Get<shop::PopupTutorial>().Show(); },
        [] { app::PopupManager::Get<shop::PopupTutorial>().Hide(); });
}

TEST_F(Idle, TablesBetweenRoundsDrawOnlyTheirSteps) {
    SignIn();
    for (const app::EnumScene table : {app::EnumScene::SceneQiuQiu, app::EnumScene::SceneGaple}) {
        SCOPED_TRACE(app::EnumName(table).toStdString());
        LoadScene(table);
        ExpectAtRest();
    }
}

TEST_F(Idle, AHiddenWindowDrawsNothing) {
    OpenMenu();
    Window().hide();
    Advance(1);
    EXPECT_EQ(FramesOver(2).drawn, 0);
}

} // namespace
