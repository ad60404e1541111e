/*
 * Puts the table's top bar into different scenes and works it by buttons, drawer and back key.
 * Most results are read from `host.calls` and `connection->sent`, the rest from the texts shown,
 * the shared `PIO` state and, for screenshots, a temporary home folder. A test loads the scene
 * through BarIn first and then sets the seat.
 */
#include "support/TablePopupTest.h"
#include "table/topbar/UIController.h"

#include "protocol/tables/QiuQiu.h"
#include <QDir>
#include <QTemporaryDir>

using namespace protocol::literals;

using namespace table;
using testing::ElementsAre;
using testing::IsEmpty;

namespace wire = protocol::qiuqiu;

namespace {

struct TopBar : TablePopupTest {
    // Screenshots go below the home folder.
    TopBar() {
        // Both variables are set in the constructor, before a bar exists, so pictures and settings
        // paths that follow them stay inside the temporary folder. It is a member and therefore
        // ready when this body runs.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    }

    UIController& BarIn(EnumScene scene) {
        LoadScene(scene);
        UIController& bar = Instantiate<UIController>(Root());
        Frames(2);
        return bar;
    }
    void FromDrawer(const QString& id) {
        TapId("toggleMenu");
        Choose(id);
        // A choice from the drawer must also close it, or the next tap on toggleMenu would shut it
        // instead of opening it.
        EXPECT_FALSE(FindId("toggleButtons"));
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(TopBar, OnlyASeatedPlayerIsOfferedStandingUp) {
    // A seat number alone is not enough: 8 in SceneBQiu and 1 in SceneBaccarat get the plain
    // question, while 7 in SceneQiuQiu is also offered to stand up.
    for (const auto& [scene, seat, seated] : {std::tuple{EnumScene::SceneQiuQiu, 7, true},
                                              {EnumScene::SceneQiuQiu, -1, false},
                                              {EnumScene::SceneBQiu, 8, false},
                                              {EnumScene::SceneBaccarat, 1, false}}) {
        BarIn(scene);
        PIO::userSitNo = seat;
        PressKey(Qt::Key_Escape);
        Settle();
        EXPECT_EQ(FindId("btnStand") != nullptr, seated) << seat;
        EXPECT_TRUE(SeesText(seated ? "Confirm001" : "Confirm009"));
    }
}

TEST_F(TopBar, ItsButtonsReachTheTable) {
    BarIn(EnumScene::SceneBDadu);
    PIO::userSitNo = 1;
    // Closing the menu adds no call, so the three choices leave just PlayerStand and PlayerLeft.
    for (const char* choice : {"buttonClose", "btnStand", "btnExit"}) {
        Choose("buttonHome");
        Choose(choice);
    }
    FromDrawer("buttonHelp");
    FromDrawer("buttonRoomInfo");
    BarIn(EnumScene::SceneQiuQiu);
    // The seat is given up first because a seated player may not change the layout; applying it
    // then reports "simple".
    PIO::userSitNo = -1;
    FromDrawer("buttonLayout");
    Choose("buttonApply");
    EXPECT_THAT(host.calls, ElementsAre("PlayerStand", "PlayerLeft", "ShowHelp", "ShowRoomInfo", "simple"));
    EXPECT_THAT(connection->sent, IsEmpty());
}

TEST_F(TopBar, ChangingRoomSearchesWithoutGivingUpTheSeat) {
    BarIn(EnumScene::SceneQiuQiu);
    PIO::userSitNo = 1;
    Choose("buttonHome");
    Choose("btnChange");
    // The search ends without another room. Nothing was sent and the host was not called, so the
    // player still has the seat.
    EXPECT_TRUE(AdvanceUntil([this] { return SeesText("Alert053"); }, 5));
    EXPECT_THAT(connection->sent, IsEmpty());
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(TopBar, LeavingClosesTheConnectionAndTheBackKeyThenDoesNothing) {
    LoadScene(EnumScene::SceneMenu);
    BarIn(EnumScene::SceneQiuQiu).BackDialog("Bye", false);
    Settle();
    Choose("buttonRight");
    EXPECT_TRUE(!connection->connected && PIO::DisconnectOnPurpose && !PIO::currentRoom);
    // The key is pressed before the menu scene has been waited for, at a time when the room is
    // already gone and there is nothing left to leave.
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(PopupManager::IsShowing<PopupExitRoom>());
    EXPECT_TRUE(AdvanceUntil([] { return PIO::IsMenuScene(); }));
}

TEST_F(TopBar, TheRoomAdminSendsTheRule) {
    UIController& bar = BarIn(EnumScene::SceneQiuQiu);
    EXPECT_FALSE(FindId("buttonAdmin") || FindId("adminPanel"));
    bar.ShowHideButtonAdmin(true, "You are the admin");
    Choose("buttonAdmin");
    TapId("toggleAllInOnly");
    Choose("buttonSubmit");
    // The rule travels as a number, 2 for AllInOnly.
    EXPECT_EQ(connection->sent, Messages{protocol::Build<wire::ChooseRule>("rule"_f = 2)});

    bar.SetAdminPanel(true, 412);
    PIO::isMobile = false;
    // A version of 0 leaves the 412 shown earlier in place, and off mobile the chat button of the
    // panel is missing.
    bar.SetAdminPanel(true, 0);
    EXPECT_EQ(TextOf("dllVersionText"), "412");
    EXPECT_FALSE(FindId("btnAdminChat"));
}

TEST_F(TopBar, ScreenshotsAreNumberedAndAFailedOneSaysNothing) {
    BarIn(EnumScene::SceneQiuQiu);
    const auto shoot = [this] {
        Advance(5);
        FromDrawer("btnScreenShot");
        Choose("buttonRight");
    };
    // A plain file takes the name of the folder that the pictures need, so saving must fail, and
    // no toast of any kind may appear.
    QFile inTheWay(home.filePath("Pictures"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    shoot();
    EXPECT_FALSE(Sees("Image saved to gallery"));
    EXPECT_FALSE(FindId("toastMessage"));

    inTheWay.remove();
    shoot();
    // With the stored number gone, the next picture must still become 2 and not overwrite 1, so
    // the files already there have to be taken into account.
    platform::Settings::DeleteKey("lastss");
    shoot();
    EXPECT_TRUE(Sees("Image saved to gallery"));
    // The file names carry the local day, so the expected one is converted from UTC as well.
    const QString day = core::UtcNow().toLocalTime().toString("yyyy-MM-dd");
    EXPECT_THAT(QDir(home.filePath("Pictures/Zorvella")).entryList(QDir::Files),
                ElementsAre(day + " 1.jpg", day + " 2.jpg"));
    EXPECT_EQ(platform::Settings::GetInt("lastss"), 2);
}
