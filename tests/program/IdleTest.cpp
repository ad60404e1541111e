#include "app/ui/popups/PopupManager.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"

#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

namespace {

// The city's sparks step four times a second; a screen that draws more often than this when left alone is
// spending a player's battery on nothing.
constexpr int MostFramesASecond = 6;
constexpr double WatchedSeconds = 4;

class Idle : public AppTest {
protected:
    // The frames that the window draws while the screen is left alone, at 60 frames a second, with the
    // window's own short wait before each draw let pass in real time.
    int FramesDrawnOver(double seconds) {
        int drawn = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&Window(), &QQuickWindow::afterRendering, [&] { ++drawn; });
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Frames(1);
            QTest::qWait(6);
        }
        QObject::disconnect(counting);
        return drawn;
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
        const int frames = FramesDrawnOver(WatchedSeconds);
        EXPECT_LE(frames, MostFramesASecond * WatchedSeconds);
        // Something must still be drawn, or the count would not show a screen that never stops.
        EXPECT_GT(frames, 0);
    }
};

TEST_F(Idle, TheSignInScreenDrawsOnlyItsBackdropsSteps) {
    LoadScene(app::EnumScene::SceneAuth);
    ExpectAtRest();
}

TEST_F(Idle, TheMenuAndTheShopDrawOnlyTheBackdropsSteps) {
    OpenMenu();
    ExpectAtRest();
    app::PopupManager::Get<shop::PopupShop>().ShowShop(app::EnumMerchant::None, app::EnumItemType::Chip);
    ExpectAtRest();
}

TEST_F(Idle, AHiddenWindowDrawsNothing) {
    OpenMenu();
    Window().hide();
    Advance(1);
    EXPECT_EQ(FramesDrawnOver(2), 0);
}

} // namespace
