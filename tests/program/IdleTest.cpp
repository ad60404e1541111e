#include "app/ui/popups/PopupManager.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"

#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

namespace {

// The city's sparks step four times a second; a screen that draws more often than this when left alone, or
// whose loop runs more often, is spending a player's battery on nothing.
constexpr int MostFramesASecond = 6;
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
};

TEST_F(Idle, TheSignInScreenDrawsOnlyItsBackdropsSteps) {
    LoadScene(app::EnumScene::SceneAuth);
    ExpectAtRest();
}

// The day's gift waits for its tap with its rays and sparkles moving in steps of their own, six a second,
// over the backdrop's four: far fewer than the 60 a second that smooth motion would draw.
TEST_F(Idle, TheDaysGiftWaitingDrawsOnlyItsSteps) {
    SignIn();
    LoadScene(app::EnumScene::SceneMenu);
    ASSERT_TRUE(AdvanceUntil([&] { return FindId("tapInfoText") != nullptr; }, 10));
    Advance(3);
    const Frames frames = FramesOver(WatchedSeconds);
    constexpr int mostFramesASecond = 4 + 6 + 6;
    EXPECT_LE(frames.drawn, mostFramesASecond * WatchedSeconds);
    EXPECT_LE(frames.run, mostFramesASecond * WatchedSeconds);
    EXPECT_GT(frames.drawn, 0);
}

TEST_F(Idle, TheMenuAndTheShopDrawOnlyTheBackdropsSteps) {
    OpenMenu();
    ExpectAtRest();
    app::PopupManager::Get<shop::PopupShop>().ShowShop(app::EnumMerchant::None, app::EnumItemType::Chip);
    ExpectAtRest();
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
