/*
 * Drives the developer panels as a user would, by filling fields found by id and tapping visible
 * labels, then checks what was sent, what the service recorded and what the panel says. OpenPanel
 * loads the configuration and a scene before it shows the sign-in panel, while the suspension
 * tests install the tools and go through the AppLinks hook. That hook, the panels' Instance
 * pointers, User::Instance and TestLogin::startedWith are static, so what one test leaves in them
 * can reach the next.
 */
#include "devtools/admin/AdminTools.h"
#include "app/config/App.h"
#include "backend/StaticObject.h"
#include "devtools/admin/TestCanvas.h"
#include "devtools/admin/TestInput.h"
#include "devtools/admin/TestLogin.h"
#include "devtools/admin/TestMenu.h"
#include "protocol/DevelopmentAccounts.h"
#include "protocol/tables/Common.h"
#include "shop/rewards/PopupReward.h"
#include "support/AppTest.h"
#include "support/FakeConnection.h"
#include "table/base/AppLinks.h"

using namespace protocol::literals;

namespace devtools {
namespace {

using protocol::Message;

// Refused text gives an empty optional, not a clamped number: 32768 days and port 65536 fall just
// past the upper ends. Spaces around a day count are ignored, but a partly numeric port such as
// 80a is refused whole. Only the first entry of each list spells out its type, and the others are
// built as the same type.
TEST(AdminInput, TakesOnlyWholeDaysAndPortsInRange) {
    for (const auto& [text, days] : {std::pair<QString, std::optional<int>>{"1", 1},
                                     {" 30 ", 30},
                                     {"32767", 32767},
                                     {"0", {}},
                                     {"-2", {}},
                                     {"32768", {}},
                                     {"1.5", {}},
                                     {"", {}},
                                     {"ten", {}}})
        EXPECT_EQ(TestInput::ReadDays(text), days) << text;
    for (const auto& [text, port] : {std::pair<QString, std::optional<int>>{"1", 1},
                                     {"8184", 8184},
                                     {"40000", 40000},
                                     {"65535", 65535},
                                     {"0", {}},
                                     {"65536", {}},
                                     {"", {}},
                                     {"80a", {}}})
        EXPECT_EQ(TestLogin::ReadPort(text), port) << text;
}

class AdminTools : public AppTest {
protected:
    explicit AdminTools(service::ServiceMode mode = service::ServiceMode::ordinary) : AppTest(mode) {}
    // The hook outlives the fixture, so one left set would fail the test that expects the ordinary
    // program to have none.
    ~AdminTools() override { table::AppLinks::Get().ShowSuspend = nullptr; }

    const core::Trackable owner;

    // As the sign-in scene does before any sign-in.
    void OpenPanel() {
        bool loaded = false;
        App::LoadConfig(&services->network.Config(), &owner, [&] { loaded = true; }, {});
        // The configuration arrives through a callback, so time must advance until it has run. A
        // failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(AdvanceUntil([&] { return loaded; }));
        SceneManager().Load({});
        PopupManager::Get<TestLogin>().Show();
        Settle();
    }

    // Sets the property directly instead of typing, then lets a frame pass so that the panel sees
    // the new text before the next step.
    void Fill(const QString& id, const QString& text) {
        QQuickItem* field = FindId(id);
        ASSERT_TRUE(field) << id;
        field->setProperty("text", text);
        Frames(1);
    }
};

// InstallAdminTools is left out on purpose, so the hook and the three panel instances must all
// still be null.
TEST_F(AdminTools, TheOrdinaryProgramCarriesNone) {
    SceneManager().Load({});
    Frames(2);
    EXPECT_FALSE(table::AppLinks::Get().ShowSuspend);
    EXPECT_FALSE(TestCanvas::Instance || TestLogin::Instance || TestInput::Instance);
    EXPECT_FALSE(Sees("DEV LOGIN"));
}

TEST_F(AdminTools, SuspendsOnlyTheSeatsPlayerForAWholeNumberOfDays) {
    FakeTable table;
    InstallAdminTools();
    SceneManager().Load({});
    table::AppLinks::Get().ShowSuspend("Suspend Player", "fb12345678");
    Settle();
    EXPECT_TRUE(Sees("Suspend Player"));
    EXPECT_EQ(TextOf("inputSuspectId"), "fb12345678");
    EXPECT_EQ(TextOf("inputDay"), "1");
    EXPECT_FALSE(FindId("toggleForce")->property("checked").toBool());

    // The field is overwritten with another id, yet the message below carries the id given to
    // ShowSuspend: the edited text must not change who is suspended.
    Fill("inputSuspectId", "fb99999999");
    // Zero is just below the range, so Submit has to keep the panel open, explain itself and send
    // nothing.
    Fill("inputDay", "0");
    TapText("Submit");
    Settle();
    EXPECT_TRUE(TestInput::Instance->IsShowing());
    EXPECT_TRUE(Sees("Enter a whole number of days from 1 to 32767"));
    EXPECT_TRUE(table.connection->TakeSent().empty());

    // The same open panel is corrected and submitted again. Comparing the whole list proves that
    // exactly one message went out, with replace false because the force toggle was never ticked.
    Fill("inputDay", "3");
    TapText("Submit");
    Settle();
    EXPECT_FALSE(TestInput::Instance->IsShowing());
    EXPECT_EQ(table.connection->TakeSent(),
              std::vector{protocol::Build<protocol::common::Suspend>("conId"_f = "fb12345678", "days"_f = 3,
                                                                     "replace"_f = false)});
}

// The service runs in ordinary mode here and refuses the panel's account. The user record made for
// the attempt must be gone afterwards, or the panel could not start a fresh sign-in.
TEST_F(AdminTools, ARefusedSignInSignsOutSoThatThePanelOpensAgain) {
    OpenPanel();
    TapText("LOGIN");
    EXPECT_TRUE(AwaitText("InvalidAuth This profile was not made on this device"));
    EXPECT_FALSE(User::Instance);
    TestLogin::Instance->Show();
    Settle();
    EXPECT_TRUE(TestLogin::Instance->IsShowing());
}

TEST_F(AdminTools, TheDevelopmentServerIsTheOneTheProgramWasStartedWith) {
    OpenPanel();
    // With no server given, the panel falls back to the local machine and port 8184; a URL without
    // a port keeps its host and takes 8184 as well.
    for (const auto& [server, address, port] : {std::tuple{QUrl(), "127.0.0.1", "8184"},
                                                {QUrl("http://127.0.0.1:9311"), "127.0.0.1", "9311"},
                                                {QUrl("http://10.0.0.7"), "10.0.0.7", "8184"}}) {
        // The panel is hidden before startedWith changes, so the next Show has to fill the fields
        // from the new value.
        TestLogin::Instance->Hide(false);
        Settle();
        TestLogin::startedWith = server;
        TestLogin::Instance->Show();
        Settle();
        // The port and address fields are looked up only after this toggle is on and a frame has
        // passed.
        FindId("toggleInDevelopmentServer")->setProperty("checked", true);
        Frames(1);
        ASSERT_TRUE(FindId("inputServerPort") && FindId("selectIpServer"));
        EXPECT_EQ(FindId("inputServerPort")->property("text").toString(), port) << server.toString();
        EXPECT_EQ(FindId("selectIpServer")->property("currentText").toString(), address) << server.toString();
    }
    // Static, so it is emptied again for the tests that follow.
    TestLogin::startedWith = QUrl();
}

TEST_F(AdminTools, ABadPortKeepsThePanelOpenAndItsButtonWorking) {
    OpenPanel();
    // The port is read whether the development server is on or off.
    FindId("toggleInDevelopmentServer")->setProperty("checked", true);
    Frames(1);
    // Above 65535, so the sign-in must stop before a user is made, even with the development
    // server switched off again.
    Fill("inputServerPort", "70000");
    FindId("toggleInDevelopmentServer")->setProperty("checked", false);
    Frames(1);
    TapText("LOGIN");
    Settle();
    EXPECT_TRUE(TestLogin::Instance->IsShowing());
    EXPECT_TRUE(Sees("Enter a port from 1 to 65535"));
    EXPECT_FALSE(User::Instance);
    // Goes through the same steps with a port in range, to show that the refused attempt left the
    // LOGIN button usable.
    FindId("toggleInDevelopmentServer")->setProperty("checked", true);
    Frames(1);
    Fill("inputServerPort", "8184");
    FindId("toggleInDevelopmentServer")->setProperty("checked", false);
    Frames(1);
    TapText("LOGIN");
    Settle();
    EXPECT_FALSE(TestLogin::Instance->IsShowing());
}

TEST_F(AdminTools, MakesTheRecordOfADevelopmentAccountOrATypedPlayer) {
    // The last account, not the first that the panel offers by default, so a lookup that ignored
    // the id would be noticed.
    const protocol::DevelopmentAccount& last = protocol::DevelopmentAccounts.back();
    const User& developer = TestLogin::CreateUser(last.ConnectId());
    EXPECT_EQ(developer.connectId, last.ConnectId());
    EXPECT_EQ(developer.firstname, last.firstname);
    EXPECT_TRUE(developer.email.endsWith("@example.invalid"));
    const User& typed = TestLogin::CreateUser("gp12345678");
    // The login type follows the letters at the front of the id, here gp.
    EXPECT_EQ(typed.loginType, EnumLoginType::gp);
    EXPECT_EQ(typed.connectId, "gp12345678");
}

TEST_F(AdminTools, TheMenuKeysCreditOnlyTheLocalRecordAndNeedAPlayer) {
    // Placed under the persistent node so that it is still there after the scene loads below.
    TestMenu& keys = Spawn<TestMenu>(SceneManager().Persistent());
    LoadScene(EnumScene::SceneMenu);
    // Nobody is signed in yet, so the key must end without showing a reward.
    keys.Start(keys.ReceivePurchase());
    Advance(1.5);
    EXPECT_FALSE(PopupManager::IsShowing<shop::PopupReward>());

    const QString me = SignIn("Ann");
    service.SetChips(me, 500);
    service.SetGolds(me, 70);
    RefreshUser();
    PopupManager::EPopupDialog().Hide(false); // the menu's complaint that it had no player
    Settle();
    // Each key counts its amounts up from what the player holds.
    struct Key {
        // A pointer to the routine lets one loop body check both keys.
        Routine (TestMenu::*receive)();
        double chips, golds;
    };
    // Running totals, since the second key adds to what the first left: chips go from 500 to
    // 1,000,000,500 and then 1,000,100,500, golds from 70 to 1,070 and then 2,070.
    double chips = 500, golds = 70;
    for (const Key key :
         {Key{&TestMenu::ReceivePurchase, 1e9, 1'000}, Key{&TestMenu::ReceiveReward, 1e5, 1'000}}) {
        keys.Start((keys.*key.receive)());
        Advance(1.5);
        EXPECT_TRUE(PopupManager::IsShowing<shop::PopupReward>());
        // The popup may need several taps to close. Each waits for the tap hint to appear, and
        // four is the limit before the test fails.
        for (int tap = 0; tap < 4 && PopupManager::IsShowing<shop::PopupReward>(); ++tap) {
            ASSERT_TRUE(AdvanceUntil([this] { return FindId("tapInfoText"); }));
            TapId("modalButton");
            Advance(1);
        }
        ASSERT_FALSE(PopupManager::IsShowing<shop::PopupReward>());
        chips += key.chips;
        golds += key.golds;
        EXPECT_EQ(User::Instance->chips, chips);
        EXPECT_EQ(User::Instance->golds, golds);
    }
    // The service still holds the 500 set at the start, so the credits above never left the local
    // record.
    EXPECT_EQ(service.Chips(me), 500);
}

// The same steps run twice, first without and then with administrator rights, so the rights alone
// explain the different outcome. Joining a reward room is the practical test: it throws for a
// suspended player.
TEST_F(AdminTools, OnlyAnAdministratorsSuspensionFromTheTableKeepsThePlayerOut) {
    for (const bool admin : {false, true}) {
        const QString me = SignIn("Ann");
        support::TestPlayer& bob = service.SignIn("Bob");
        service.SetChips(me, 5e7);
        if (admin)
            service.SetAdmin(me);
        // Comes after the rights are granted so that the local record is read with them.
        RefreshUser();
        InstallAdminTools();
        backend::StaticObject::FindMeRoom(EnumGameType::QiuQiu, 0);
        ASSERT_TRUE(AwaitScene(EnumScene::SceneQiuQiu));
        Advance(2);

        table::AppLinks::Get().ShowSuspend("Suspend Player", bob.id);
        Settle();
        Fill("inputDay", "2");
        TapText("Submit");
        if (admin) {
            EXPECT_TRUE(AwaitText("Success, Bob is suspended until"));
            EXPECT_ANY_THROW(bob.JoinRewardRoom());
        } else {
            // No message is awaited for the refused request, so two seconds pass to let it reach
            // the service before its accounts are read.
            Advance(2);
            EXPECT_FALSE(service.Context().accounts.SuspendedUntil(bob.id));
            EXPECT_NO_THROW(bob.JoinRewardRoom());
        }
        // Leaves the table, signs out and drops the user, so that the second pass signs in from a
        // clean start.
        SceneManager().Load({});
        PIO::LogOut();
        User::Destroy();
    }
}

// The same fixture on a service in development mode, which accepts the developer accounts that the
// ordinary one turns away.
class DevelopmentService : public AdminTools {
protected:
    DevelopmentService() : AdminTools(service::ServiceMode::development) {}
};

TEST_F(DevelopmentService, SignsADeveloperInAndSeatsThemAtAQuickSeatTable) {
    OpenPanel();
    FindId("toggleRoomID")->setProperty("checked", true);
    Frames(1);
    // Ticking the room toggle is enough to offer the random room, and that value leads to a quick
    // seat.
    EXPECT_EQ(TextOf("inputRoomId"), TestLogin::RandomRoom);
    TapText("LOGIN");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneQiuQiu));
    EXPECT_EQ(User::Instance->connectId, protocol::DevelopmentAccounts.front().ConnectId());
}

// Any id other than the random room, here 11001, must end the loading with a message and leave no
// user behind.
TEST_F(DevelopmentService, AnotherRoomIdStopsTheLoadingAndSaysSo) {
    OpenPanel();
    FindId("toggleRoomID")->setProperty("checked", true);
    Fill("inputRoomId", "11001");
    TapText("LOGIN");
    EXPECT_TRUE(AwaitText("Load by room id not available"));
    EXPECT_FALSE(User::Instance);
}

} // namespace
} // namespace devtools
