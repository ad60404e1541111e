#include "app/model/GameFacts.h"
#include "app/ui/effects/CityBackground.h"
#include "app/ui/popups/PopupManager.h"
#include "games/bdadu/TableBDadu.h"
#include "lobby/rooms/LobbyMenu.h"
#include "shop/notices/PopupTutorial.h"
#include "shop/rewards/PopupBonus.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"
#include "table/base/TableHost.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <gmock/gmock.h>

namespace {

// The city's sparks step four times a second; a screen that draws more often than this when left alone, or
// whose loop runs more often, is spending a player's battery on nothing.
constexpr int MostFramesASecond = 6;
constexpr double WatchedSeconds = 4;
// The waiting gift's turning rays repaint only the square that each fan fills, and whatever is stacked there,
// and the city beneath goes on changing its colour in its steps: at most this many times the window's area a
// second, summed over the pieces painted.
constexpr double MostRaysWindowsASecond = 16;

// Qt's software renderer tells, in a category of its own, how the region that each piece of the window must
// paint grows or shrinks as it works out a frame. This sums the pixels that the pieces paint while it lives:
// what a frame costs grows with the changed area times the pieces stacked over it.
class PaintedPixels {
public:
    PaintedPixels() {
        current = this;
        QLoggingCategory::setFilterRules(QString(Category) + ".debug=true");
        previous = qInstallMessageHandler(&Heard);
    }
    ~PaintedPixels() {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString(Category) + ".debug=false");
        current = nullptr;
    }
    PaintedPixels(const PaintedPixels&) = delete;
    PaintedPixels& operator=(const PaintedPixels&) = delete;

    double pixels = 0;

private:
    static constexpr auto Category = "qt.scenegraph.softwarecontext.renderable";

    // A region of several rectangles gives its bounds first, and then the rectangles.
    static double Area(QStringView region) {
        static const QRegularExpression rectangle(R"(\((\d+),(\d+) (\d+)x(\d+)\))");
        const qsizetype rectangles = region.indexOf(u"- [");
        double area = 0;
        for (const QRegularExpressionMatch& match :
             rectangle.globalMatch(region.sliced(std::max<qsizetype>(rectangles, 0))))
            area += match.captured(3).toDouble() * match.captured(4).toDouble();
        return area;
    }

    static void Heard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!current || !context.category || std::strcmp(context.category, Category) != 0)
            return current && current->previous ? current->previous(type, context, text) : void();
        const qsizetype before = text.indexOf("old dirtyRegion");
        const qsizetype after = text.indexOf("new dirtyRegion", before);
        if (before < 0 || after < 0)
            return;
        current->pixels +=
            Area(QStringView(text).sliced(after)) - Area(QStringView(text).sliced(before, after - before));
    }

    static inline PaintedPixels* current = nullptr;
    QtMessageHandler previous = nullptr;
};

class Idle : public AppTest {
protected:
    // The frames that the window draws while the screen is left alone, with the clock stepped at 60 frames a
    // second and the window's own short wait before each draw let pass in real time; and the frames that the
    // engine's loop runs meanwhile.
    struct Frames {
        int drawn = 0;
        int run = 0;
        // What the pieces of the window painted, summed over the frames drawn.
        double pixels = 0;
    };
    Frames FramesOver(double seconds) {
        Frames frames;
        const PaintedPixels painted;
        const QMetaObject::Connection counting =
            QObject::connect(&Window(), &QQuickWindow::afterRendering, [&] { ++frames.drawn; });
        const std::uint64_t firstRun = engine::Time::Frame();
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Advance(1.0 / 60);
            QTest::qWait(6);
        }
        QObject::disconnect(counting);
        frames.run = int(engine::Time::Frame() - firstRun);
        frames.pixels = painted.pixels;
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

    Frames ExpectAtRest() {
        Advance(5);
        const Frames frames = FramesOver(WatchedSeconds);
        EXPECT_LE(frames.drawn, MostFramesASecond * WatchedSeconds);
        EXPECT_LE(frames.run, MostFramesASecond * WatchedSeconds);
        // Something must still be drawn, or the count would not show a screen that never stops.
        EXPECT_GT(frames.drawn, 0);
        return frames;
    }
};

TEST_F(Idle, TheSignInScreenDrawsOnlyItsBackdropsSteps) {
    LoadScene(app::EnumScene::SceneAuth);
    ExpectAtRest();
}

// A window waiting for a tap is a still picture over the backdrop's steps.
TEST_F(Idle, TheProfileChoiceDrawsOnlyTheSignInsSteps) {
    LoadScene(app::EnumScene::SceneAuth);
    Advance(1);
    TapId("btnContinue");
    Advance(1.2);
    TapId("btnGoogle");
    ASSERT_TRUE(AdvanceUntil([&] { return FindId("inputName") != nullptr; }, 5));
    ExpectAtRest();
}

// The gift bursts and its lights turn while the chips fly; then the window waits for its tap, and only its
// rays turn on, in their few steps a second, until it closes.
TEST_F(Idle, TheDaysGiftWaitingTurnsOnlyItsRays) {
    SignIn();
    LoadScene(app::EnumScene::SceneMenu);
    ASSERT_TRUE(AdvanceUntil([&] { return FindId("tapInfoText") != nullptr; }, 10));
    engine::Node& outer = *engine::Node::From(FindId("bglight0"));
    engine::Node& inner = *engine::Node::From(FindId("bglight1"));
    const float outerAngle = outer.LocalEuler().z(), innerAngle = inner.LocalEuler().z();
    const Frames waiting = ExpectAtRest();
    const double windowPixels =
        Window().width() * Window().height() * Window().devicePixelRatio() * Window().devicePixelRatio();
    EXPECT_LE(waiting.pixels / WatchedSeconds / windowPixels, MostRaysWindowsASecond);
    EXPECT_NE(outer.LocalEuler().z(), outerAngle);
    EXPECT_NE(inner.LocalEuler().z(), innerAngle);

    TapId("tapInfoText");
    Advance(1);
    ASSERT_FALSE(FindId("tapInfoText"));
    const float closedAt = outer.LocalEuler().z();
    Advance(2);
    EXPECT_EQ(outer.LocalEuler().z(), closedAt);
}

TEST_F(Idle, TheMenuDrawsOnlyTheBackdropsStepsAlsoUnderItsWindows) {
    OpenMenu();
    ExpectAtRest();
    const auto expectStillUnder = [&](const char* window, const std::function<void()>& open,
                                      const std::function<void()>& close) {
        SCOPED_TRACE(window);
        open();
        ExpectAtRest();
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

// A room list stands over the same city as the game tiles, and costs no more to draw than they do: the city's
// slow changes of colour repaint the whole window, and what stands in front is painted again with it.
TEST_F(Idle, TheRoomListsPaintNoMoreThanTheMenu) {
    OpenMenu();
    // Over a whole turn of the city's colour, since its steps come in runs.
    const double menu =
        FramesOver(app::CityBackground::CycleSeconds).pixels / app::CityBackground::CycleSeconds;
    ASSERT_GT(menu, 0);
    for (const app::GameFacts* game : app::Games::Tiles()) {
        SCOPED_TRACE(game->name.toStdString());
        lobby::LobbyMenu::Instance->onGameSelect.Emit(game->game);
        EXPECT_LE(ExpectAtRest().pixels / WatchedSeconds, menu);
    }
}

// Bandar Dadu's first visit opens its tutorial, whose glowing button used to draw the window at every frame.
TEST_F(Idle, TablesBetweenRoundsDrawOnlyTheirSteps) {
    SignIn();
    struct Case {
        app::EnumScene table;
        // What waits on the table, opened as it is on a first visit, where something does.
        const char* waiting;
    };
    for (const auto& [table, waiting] :
         {Case{app::EnumScene::SceneQiuQiu, nullptr}, Case{app::EnumScene::SceneGaple, nullptr},
          Case{app::EnumScene::SceneBDadu, "dealerText"}}) {
        SCOPED_TRACE(app::EnumName(table).toStdString());
        LoadScene(table);
        if (waiting)
            table::TableHost::Get<table::TableMenu>().ShowHelp();
        ExpectAtRest();
        if (waiting) {
            EXPECT_TRUE(FindId(waiting));
        }
    }
}

// The areas that a roll wins glow for ten seconds after it, which a blend at every frame would draw
// throughout.
TEST_F(Idle, TheDiceBoardsWinningAreasGlowInSteps) {
    SignIn();
    LoadScene(app::EnumScene::SceneBDadu);
    games::bdadu::TableBDadu::Instance->SetGlows({{4, 5, 6}});
    ExpectAtRest();
    EXPECT_TRUE(games::bdadu::TableBDadu::Instance->Area(rules::DiceBet::Big)->Lit());
}

TEST_F(Idle, AHiddenWindowDrawsNothing) {
    OpenMenu();
    Window().hide();
    Advance(1);
    EXPECT_EQ(FramesOver(2).drawn, 0);
}

} // namespace
