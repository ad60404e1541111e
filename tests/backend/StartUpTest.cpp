/*
 * Drives the app from the sign-in scene to the menu with taps, keys and stepped time, and checks
 * what the player sees on the way. The StartUp fixture supplies the steps, from opening the scene
 * over making a profile to signing out and restarting. A test prepares the service's
 * configuration, a fixed web answer or a provider object before the step that is to meet it. What
 * the app has stored outlives a restart, so a test can follow one player through several runs.
 * Recovery builds on this with a returning player who has an older record.
 */
#include "backend/BackendTest.h"

#include "app/ui/loading/SingletonLoading.h"
#include "backend/auth/SingletonAuth.h"
#include "backend/popups/PopupUpdate.h"
#include "backend/popups/PopupWeb.h"
#include "backend/popups/WebInfo.h"
#include "platform/net/SocketTransport.h"
#include "program/Wiring.h"

#include <QDesktopServices>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace app;
using namespace backend;
using platform::Settings;

namespace {

struct StartUp : BackendTest {
    void Begin() {
        LoadScene(EnumScene::SceneAuth);
        Advance(1);
    }
    // Taps once whatever was moving has come to rest.
    void Choose(const QString& id) {
        // A call takes 0.9 seconds of stepped time, 0.6 before the tap and 0.3 after it for the
        // effect to show, which counts in tests that watch a delay.
        Advance(0.6);
        TapId(id);
        Advance(0.3);
    }
    void BeginAtTheButtons() {
        // With the agreement stored, the welcome page is skipped and the provider buttons come at
        // once.
        Settings::SetInt("Agree", 1);
        Begin();
    }
    void MakeProfile(const QString& providerButton, const QString& name = "Sari Dewi") {
        Choose(providerButton);
        // Expects a provider that has no profile yet. A failed assertion leaves only this helper,
        // so the calling test runs on to its own next check.
        ASSERT_TRUE(AwaitText("No profiles yet"));
        Settle();
        Type(name);
        PressKey(Qt::Key_Return);
    }
    void SignInAnew(const QString& providerButton = "btnFacebook") {
        BeginAtTheButtons();
        MakeProfile(providerButton);
        ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    }
    void SignOut() {
        PIO::IsLoggingOut = true;
        SingletonAuth::SignOutUser();
        SingletonLoading::Get().LoadScene(EnumScene::SceneAuth, "Signing out");
        ASSERT_TRUE(AwaitScene(EnumScene::SceneAuth));
        Advance(3);
    }
    void StartAgain() {
        // The same web object goes on into the new run, so its fixed answers stay and its request
        // counts add up.
        Restart(web);
        Begin();
    }
    // The dialog tells the reason, and behind it the player can try again.
    void ExpectWayBack(const QString& reason) {
        ASSERT_TRUE(AwaitText(reason));
        Choose("buttonMiddle");
        Advance(0.6);
        EXPECT_FALSE(SingletonLoading::Get().IsActive());
        // Google is the probe whichever provider failed. It has to be without a current player, or
        // the chooser would not open; a refused Google sign-in is therefore checked by its own
        // test.
        Choose("btnGoogle");
        EXPECT_TRUE(AwaitText("Choose a Profile"));
    }
    // From the splash to the menu as a new player, and there again after a restart without a tap.
    void ExpectFirstAndSecondStart(const QString& providerButton, const std::function<void()>& restart) {
        restart();
        SceneManager().Load(program::SplashScene);
        ASSERT_TRUE(AwaitText("Welcome to the table"));
        Choose("btnContinue");
        MakeProfile(providerButton);
        ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
        const QString id = User::Instance->connectId;
        EXPECT_TRUE(id.startsWith(providerButton == "btnFacebook" ? "fb" : "gp")) << id;
        EXPECT_TRUE(User::Instance->firstname.startsWith("Sari"));
        EXPECT_EQ(PIO::client->ConnectUserId(), id);

        restart();
        LoadScene(EnumScene::SceneAuth);
        ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
        EXPECT_EQ(User::Instance->connectId, id);
    }

    // A reference into the running service, so Set() takes effect there at once, while the app
    // keeps what it fetched until its next start.
    service::Config& config = service.Context().config;
};

struct EitherProvider : StartUp, testing::WithParamInterface<const char*> {};
// The empty first argument means no prefix for the suite name. Each test runs twice, and
// GetParam() is the id of the button to tap.
INSTANTIATE_TEST_SUITE_P(, EitherProvider, testing::Values("btnFacebook", "btnGoogle"));

TEST_P(EitherProvider, LeadsToTheMenuAndIsSilentAtTheNextStart) {
    ExpectFirstAndSecondStart(GetParam(), [this] { Restart(web); });
    EXPECT_EQ(web->CountRequests("/account/player/exists"), 1) << "asked once a year";
    EXPECT_TRUE(PIO::firstLoadObject);

    clock.SkipDate(366 * 24 * 3600);
    StartAgain();
    ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    EXPECT_EQ(web->CountRequests("/account/player/exists"), 2);
}

TEST_P(EitherProvider, WorksAgainstTheServerProgram) {
    const QTemporaryDir data;
    QProcess server;
    // Port 0 lets the system pick a free port. The real address is known only from the server's
    // first output, from which the pattern cuts scheme, host and port.
    server.start(SERVER_PROGRAM, {"--data", data.path(), "--listen", "127.0.0.1:0"});
    ASSERT_TRUE(server.waitForReadyRead());
    const QUrl url(QRegularExpression("http://\\S+:\\d+").match(server.readAll()).captured());

    // The server lives in real time, so stepped time must not run away from it.
    clock.SkipDate(core::UtcNow().secsTo(QDateTime::currentDateTimeUtc()));
    const core::Trackable pumping;
    // Each 0.1 seconds of stepped time spends 25 milliseconds of real time on socket events, then
    // the next call is booked: 10 stepped seconds take at least 2.5 real ones. The function refers
    // to itself and to pumping by reference, so both must live as long as the clock may call it.
    std::function<void()> pump = [&] {
        QTimer slice;
        slice.setSingleShot(true);
        slice.start(std::chrono::milliseconds(25));
        // Sleeps until an event comes. The timer's own is one, so the loop ends even if the server
        // stays silent.
        while (slice.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        clock.After(0.1, &pumping, pump);
    };
    pump();
    ExpectFirstAndSecondStart(GetParam(), [&] { Restart(std::make_shared<platform::SocketTransport>(url)); });

    Restart();
    server.terminate();
    EXPECT_TRUE(server.waitForFinished());
}

TEST_P(EitherProvider, AfterASignOutThePlayerChoosesAgainWithoutTheStartUpChecks) {
    SignInAnew(GetParam());
    const QString first = User::Instance->connectId;
    const int configFetches = web->CountRequests("/config");
    SignOut();
    EXPECT_FALSE(User::Instance);
    EXPECT_EQ(web->CountRequests("/config"), configFetches);

    Choose(GetParam());
    ASSERT_TRUE(AwaitText("Sari Dewi"));
    Settle();
    TapText("Sari Dewi");
    ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    EXPECT_EQ(User::Instance->connectId, first);
}

TEST_P(EitherProvider, BackingOutOfTheChooserOffersTheButtonsAgain) {
    BeginAtTheButtons();
    Choose(GetParam());
    Advance(1);
    PressKey(Qt::Key_Escape);
    // The parameter is a plain char pointer; without the QString the comparison would be of
    // addresses.
    ExpectWayBack(GetParam() == QString("btnFacebook") ? "Login cancelled" : "Google authenticate failed");
}

TEST_F(StartUp, ARefusalByTheGameServiceOffersTheButtonsAgain) {
    BeginAtTheButtons();
    // Changed only after the start, so the app signs in with the value it already holds and the
    // service refuses it.
    config.Set("appauth", "Y2hhbmdlZA==");
    MakeProfile("btnGoogle");
    ASSERT_TRUE(AwaitText("InvalidAuth"));
    Choose("buttonMiddle");
    Advance(0.6);
    EXPECT_FALSE(SingletonLoading::Get().IsActive());
    // The provider keeps its player, who is signed in again at once.
    Choose("btnGoogle");
    EXPECT_TRUE(AwaitText("InvalidAuth"));
}

TEST_F(StartUp, AnUnreadableProfileOffersTheButtonsAgain) {
    web->answers["GET /graph/me"] = {200, "<html>"};
    BeginAtTheButtons();
    MakeProfile("btnFacebook");
    ExpectWayBack("Unable to parse user data");
}

TEST_F(StartUp, AProviderWithoutATokenOffersTheButtonsAgain) {
    // Says it is logged in but has no token. The start goes on from there without a tap, and
    // LogIn() never answers, so the message cannot come from that call.
    struct Tokenless : platform::FacebookLogin {
        void Initialize(std::function<void()>) override {}
        bool IsInitialized() const override { return true; }
        void LogIn(const QStringList&, platform::OnProviderResult) override {}
        void LogOut() override {}
        bool IsLoggedIn() const override { return true; }
        std::optional<AccessToken> CurrentAccessToken() const override { return {}; }
        void GraphGet(const QString&, platform::OnProviderResult) override {}
    };
    services->providers.facebook = std::make_unique<Tokenless>();
    Begin();
    ExpectWayBack("Unable to connect to Facebook");
}

// The configuration is asked for once a run. Without it the app signs in under the service's usual names,
// so a returning player reaches the menu; a Play Games token, which needs the service's own secret, is
// refused in the service's words, and the buttons come back.
TEST_F(StartUp, WithoutTheConfigurationAReturningPlayerStillSignsIn) {
    SignInAnew();
    web->answers["GET /config"] = {.error = "Connection refused"};
    const int configFetches = web->CountRequests("/config");
    StartAgain();
    ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    EXPECT_EQ(web->CountRequests("/config"), configFetches + 1);

    // A sign-out does not begin a new run, so the failed fetch is not repeated, as the last count
    // shows. Google keeps its own profiles and still has none.
    SignOut();
    MakeProfile("btnGoogle", "Budi");
    ASSERT_TRUE(AwaitText("The sign-in could not be verified"));
    Choose("buttonMiddle");
    Advance(0.6);
    EXPECT_FALSE(SingletonLoading::Get().IsActive());
    EXPECT_TRUE(FindId("btnFacebook"));
    EXPECT_EQ(web->CountRequests("/config"), configFetches + 1);
}

TEST_F(StartUp, WithNoNetworkItWarnsAndQuits) {
    platform::Device::Current().reachability = [] { return false; };
    Begin();
    EXPECT_TRUE(Sees("No network, check your connection"));
    Choose("buttonMiddle");
    EXPECT_TRUE(Engine::Current().QuitAsked());
}

TEST_F(StartUp, AStoreUpdateComesBeforeEverythingElse) {
    // Reports an update at once and holds on to the callback of the update, so the start waits
    // until the test calls it.
    struct Updating : platform::StoreUpdates {
        void RequestInfo(std::function<void(const Info&)> onDone) override {
            onDone({.updateAvailable = true});
        }
        void StartImmediateUpdate(std::function<void()> onDone) override { finish = onDone; }
        std::function<void()> finish;
    };
    services->providers.store = std::make_unique<Updating>();
    Begin();
    EXPECT_TRUE(web->requests.empty());
    // Calling an empty std::function throws, so this also shows that the update was begun.
    static_cast<Updating&>(*services->providers.store).finish();
    EXPECT_TRUE(AwaitText("Welcome to the table"));
}

TEST_F(StartUp, AnUpdateCanBePutOffUnlessItIsForced) {
    // Takes the store's page in place of the system.
    QQmlEngine qml;
    QQmlComponent store(&qml);
    // setUrlHandler() looks for a method by name that takes a QUrl; the typed QML function
    // provides one without a class of its own.
    store.setData(
        "import QtQml; QtObject { property url page; function open(address: url) { page = address } }", {});
    const std::unique_ptr<QObject> storePage(store.create());
    QDesktopServices::setUrlHandler("market", storePage.get(), "open");
    config.Set("appver", "1.10.0");
    Begin();
    Choose("btnUpdate");
    Advance(1);
    QDesktopServices::unsetUrlHandler("market");
    EXPECT_EQ(storePage->property("page").toUrl(), QUrl(config.Text("gpurl")));
    EXPECT_FALSE(FindId("btnUpdate")) << "the offer is not made again";
    EXPECT_FALSE(Sees("Welcome to the table")) << "the start waits for the update";

    StartAgain();
    // One button in two roles: Later goes on with the start, and with forceupdatever raised it
    // reads Exit and quits.
    EXPECT_EQ(TextOf("btnExit"), "Later");
    Choose("btnExit");
    EXPECT_TRUE(AwaitText("Welcome to the table"));

    config.Set("forceupdatever", "1.10.0");
    StartAgain();
    EXPECT_EQ(TextOf("btnExit"), "Exit");
    Choose("btnExit");
    EXPECT_TRUE(Engine::Current().QuitAsked());
    EXPECT_FALSE(Sees("Welcome to the table"));
}

TEST_F(StartUp, ReleaseNotesCompareVersionsNumberByNumber) {
    SignIn();
    service.Context().notices.SetRelease("1.8.100", "older");
    service.Context().notices.SetRelease("2.0", "newer");
    PopupUpdate& popup = PopupManager::Get<PopupUpdate>();
    // ShowInfo() leaves out the release above the running version, which ShowUpdate() then shows
    // from the list already fetched, hence the single request.
    popup.ShowInfo();
    Settle();
    EXPECT_TRUE(Sees("older"));
    EXPECT_FALSE(Sees("newer"));

    popup.Hide(false);
    popup.ShowUpdate(false, {}, {});
    Settle();
    EXPECT_TRUE(Sees("newer"));
    EXPECT_EQ(web->CountRequests("/request/ungetrelease"), 1);
}

TEST_F(StartUp, AReleaseWhoseVersionIsNoNumberEndsTheNotes) {
    SignIn();
    service.Context().notices.SetRelease("1.8.100", "older");
    // The notes run from the newest down and stop at the first version that cannot be read, so 2.0
    // is shown and 1.8.100 is not reached.
    service.Context().notices.SetRelease("1.9x", "unreadable");
    service.Context().notices.SetRelease("2.0", "newer");
    PopupManager::Get<PopupUpdate>().ShowUpdate(false, {}, {});
    Settle();
    EXPECT_TRUE(Sees("newer"));
    EXPECT_FALSE(Sees("unreadable"));
    EXPECT_FALSE(Sees("older"));
}

TEST_F(StartUp, MaintenanceHoldsTheChainUntilItsLocalTime) {
    config.Set("maintenancetime",
               core::UtcNow().addSecs(90).toLocalTime().toString(DateUtil::DateTimeFormat));
    Begin();
    // Begin() has used 1 second of the 90, so about 4 are left here and the countdown fits
    // 00:00:0x.
    Advance(85);
    EXPECT_TRUE(TextOf("countDown").startsWith("00:00:0"));
    EXPECT_FALSE(Sees("Welcome to the table"));
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("countDown") == "EXPIRED"; }, 10))
        << "as the notice closes";
    EXPECT_TRUE(AwaitText("Welcome to the table"));
    EXPECT_FALSE(FindId("countDown"));
}

TEST_F(StartUp, TheBackKeyOffersToQuitAlsoOverAPage) {
    Begin();
    Choose("btnTerms");
    ASSERT_TRUE(AwaitText("A game, not gambling"));
    PressKey(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(Sees("Confirmation"));
    Choose("buttonRight");
    EXPECT_FALSE(Engine::Current().QuitAsked()) << "the buttons slide away first";
    Advance(0.6);
    EXPECT_TRUE(Engine::Current().QuitAsked());
}

TEST_F(StartUp, APageFollowsItsLinksAndCanCloseItsWindow) {
    // Emits the text item's signal directly, so no link has to be found on the screen.
    const auto follow = [this](const QString& link) {
        QMetaObject::invokeMethod(FindId("page"), "linkActivated", Q_ARG(QString, link));
        Settle();
    };
    PopupManager::Get<PopupWeb>().Show(EnumWebPage::Privacy, {}, Ok());
    Advance(1);
    follow("terms.html");
    EXPECT_TRUE(Sees("A game, not gambling"));
    follow("zorvella:closePage");
    EXPECT_EQ(Heard(), "ok");

    PopupManager::Get<WebInfo>().Show(EnumWebPage::CusRules, {}, Ok());
    Advance(1);
    follow("zorvella:closePage");
    EXPECT_EQ(Heard(), "ok");
    EXPECT_FALSE(FindId("page"));
}

TEST_F(StartUp, OnTheDesktopOnlyFacebookSignsIn) {
    // Set before the restart, so the new run is wired as on a desktop. The Google button is still
    // there but answers with a notice.
    platform::Device::Current().kind = platform::EnumPlatform::desktop;
    Restart(web);
    BeginAtTheButtons();
    Choose("btnGoogle");
    EXPECT_TRUE(Sees("Only works in Android"));
    Choose("buttonMiddle");
    MakeProfile("btnFacebook");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
}

TEST_F(StartUp, TheCloudIdIsStableAndNeedsAGoodToken) {
    SignIn();
    QStringList ids;
    for (const QString& token : {User::Instance->token, User::Instance->token, QString("forged")})
        SingletonAuth::SignInWithCredential(
            token, [&](const QString& id) { ids << id; }, Failed());
    EXPECT_EQ(Heard(), "failed InvalidCredential");
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0], ids[1]);
}

// A returning player for whom the older store holds a record.
struct Recovery : StartUp {
    void SetUp() override {
        SignInAnew();
        id = User::Instance->connectId;
        // The record is added only after the sign-in, which would otherwise have led to the offer
        // itself.
        service.Context().legacy.Add(id, {{"Chips", 7e6}, {"Online", QJsonObject{{"Firstname", "Old"}}}});
        // This key keeps the yearly question from being asked again; without it the next start
        // asks.
        Settings::DeleteKey("lastLoginY_" + id);
    }
    void ReachTheOffer() {
        StartAgain();
        ASSERT_TRUE(AwaitText("We found your progress"));
        Advance(0.3);
    }

    QString id;
};

TEST_F(Recovery, AFailedMoveCanBeRepeatedAndThenLeadsToTheMenu) {
    // StartAgain() would step a whole second and miss the window while it opens.
    Restart(web);
    LoadScene(EnumScene::SceneAuth);
    ASSERT_TRUE(AdvanceUntil([this] { return FindId("btnSupport"); }));
    EXPECT_FALSE(FindId("btnCancel")->isEnabled()) << "the window is still opening";
    EXPECT_TRUE(FindId("btnSupport")->isEnabled()) << "help is at hand at once";
    Advance(0.3);
    web->answers["GET /account/player"] = {500};
    // One second outlasts the 0.3 that Choose() waits after its tap, so the buttons are seen
    // during the move.
    web->answerDelay = 1;
    Choose("btnRecover");
    EXPECT_FALSE(FindId("btnCancel")->isEnabled() || FindId("btnSupport")->isEnabled())
        << "everything waits for the move";
    web->answerDelay = 0;
    Advance(1);
    EXPECT_TRUE(Sees("Unable to get player data"));
    Choose("buttonMiddle");

    // Drops the failing read and lets the removal of the old record fail instead, which must not
    // stop the move.
    web->answers = {{"DELETE /account/player", {500}}};
    Choose("btnRecover");
    ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    RefreshUser();
    EXPECT_EQ(User::Instance->chips, 7e6);
    EXPECT_EQ(User::Instance->firstname, "Old");
}

TEST_F(Recovery, CancellingSignsOutAndTheOfferComesAgain) {
    ReachTheOffer();
    Choose("btnCancel");
    EXPECT_TRUE(AwaitText("Sign in with Facebook"));
    // Nothing has moved, and the next start must ask again, so a cancel may not count as the
    // year's answer.
    EXPECT_EQ(service.Chips(id), 0);
    ReachTheOffer();
}

TEST_F(Recovery, AnAccountServiceThatTalksNonsenseOffersTheButtonsAgain) {
    // SetUp() has removed the yearly mark, so the app does ask and gets a body it cannot read.
    web->answers["GET /account/player/exists/" + id] = {200, "oops"};
    StartAgain();
    ExpectWayBack("Unable to connect to api server");
}

} // namespace
