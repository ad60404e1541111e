/*
 * Drives the sign-in scene as a chain of callbacks in which each step starts the next, from the
 * store check in OnStart to GoToMenu. Initialize hands over to SingletonAuth on mobile, whose
 * answers come back through the SignInListener methods and either offer the buttons again or go on
 * to LoginPIO and CheckRecovery. Two indicators take turns: progressCircle covers the wait for a
 * provider, and the SingletonLoading overlay takes over in OnUserSignedIn. A failure after that
 * point has to take the overlay down before the player can answer anything.
 */
#include "backend/auth/AuthController.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "app/ui/loading/SingletonLoading.h"
#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "backend/PIO.h"
#include "backend/auth/PopupProfiles.h"
#include "backend/popups/PopupMaintenance.h"
#include "backend/popups/PopupUpdate.h"
#include "backend/recovery/PopupRecovery.h"
#include "backend/recovery/RecoveryUtil.h"
#include "core/Resources.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"

#include <QDesktopServices>

namespace backend {
namespace {

using namespace app;
using platform::Device;

void Quit() {
    Engine::Current().Quit();
}

void ReportProgress(const QString& text) {
    SingletonLoading::Get().AddPercent(false, text);
}

// An empty message is replaced by "Alert004", the same text that PopupProfiles shows when the
// service cannot be reached.
void Tell(const QString& title, const QString& message, OnCallback onOK = {}) {
    PopupManager::EPopupDialog().OKDialog(message.isEmpty() ? "Alert004" : "", title, message,
                                          std::move(onOK));
}

} // namespace

void AuthController::OnCreated() {
    // Answers keys alone.
    KeepTheLoopAwake(false);
    appVersionText->SetText("VER " + core::Version());
    // The spinner waits behind the provider's own screen, such as its choice of profiles.
    PopupProfiles::covering.Add(this, [this](bool on) { progressCircle->SetCovered(on); });
    signInPanel->onFacebook.Set(this,
                                [this] { BeginLogin("Connecting Facebook", &SingletonAuth::LoginFacebook); });
    // The button is offered on other platforms as well. There it just opens a dialog, and the
    // buttons stay in place because BeginLogin is not called.
    signInPanel->onGoogle.Set(this, [this] {
        if (Device::IsAndroid())
            BeginLogin("Connecting Google PlayGames", &SingletonAuth::LoginGoogle);
        else
            Tell("Information", "Only works in Android");
    });
}

void AuthController::OnStart() {
    // A failed store check is logged and does not stop the chain: with an error and no update
    // available, StartApp still runs.
    PIO::providers->store->RequestInfo(Guard([this](const platform::StoreUpdates::Info& info) {
        if (!info.error.isEmpty())
            core::Log() << "Check update error," << info.error;
        if (info.updateAvailable)
            PIO::providers->store->StartImmediateUpdate(Guard([this] { StartApp(); }));
        else
            StartApp();
    }));
}

void AuthController::OnFrame() {
    if (!Input::KeyPressed(Qt::Key_Escape))
        return;
    // A dialog's button may be the chain's only way on: the question would take its place and drop its
    // action, and its Cancel would leave the player with nothing to tap.
    if (PopupManager::IsShowing<PopupDialog>())
        return;
    // The provider's own screen takes its back key itself.
    if (PopupManager::IsShowing<PopupProfiles>())
        return PopupManager::Frontmost()->Dismiss();
    PopupManager::EPopupDialog().OKCancel("Confirm007", "Confirmation", {}, [this] {
        signInPanel->HideLoginButton();
        // The wait equals the length of the slide, 0.5 seconds, so the buttons are out of sight
        // when the app ends.
        After(SignInPanel::slideSeconds, Quit);
    });
}

void AuthController::StartApp() {
    if (!Util::IsConnected())
        return OnInitFailed("No network, check your connection");
    SingletonLanguange::InitLanguage(SingletonLanguange::StoredLanguage());
    // Reads and clears the flag in one step. The first pass after a sign-out therefore skips the
    // configuration, version and maintenance steps, and a later one goes through them again.
    if (std::exchange(PIO::IsLoggingOut, false))
        return Initialize();
    App::LoadConfig(
        &PIO::network->Config(), this, [this] { ManualCheckAppUpdate(); },
        [this](const QString& reason, int) { OnInitFailed(reason); });
}

void AuthController::ManualCheckAppUpdate() {
    const AppConfig& config = App::Config();
    // The update is offered when the version fails against appver and both URLs are set; otherwise
    // the chain goes on. It is forced when the version fails against forceupdatever too, so one
    // that passes forceupdatever but not appver gets an offer that can be put off.
    if (Util::IsValidVersion(core::Version(), config.appver) || config.releaseurl.isEmpty() ||
        config.gpurl.isEmpty())
        CheckAppMaintenance();
    else
        OnUpdateAvailable(!Util::IsValidVersion(core::Version(), config.forceupdatever));
}

void AuthController::OnUpdateAvailable(bool forceUpdate) {
    const auto openStore = [] { QDesktopServices::openUrl(App::Config().gpurl); };
    const OnCallback later = [this] { CheckAppMaintenance(); };
    // With a forced update the way past the window is Quit, so the chain cannot go on with the old
    // version. Otherwise it resumes at the maintenance check.
    PopupManager::Get<PopupUpdate>().ShowUpdate(forceUpdate, openStore, forceUpdate ? Quit : later);
}

void AuthController::CheckAppMaintenance() {
    // The end is given as the time on the player's own clock.
    QDateTime end = DateUtil::Parse(App::Config().maintenanceTime);
    // Changes what the clock reading means without converting it. A parsed 18:00 stays 18:00 but
    // now counts as local time, which on a device at UTC+7 is 11:00 UTC; that is the instant
    // compared here and the value handed to the window.
    end.setTimeSpec(Qt::LocalTime);
    if (end > core::UtcNow())
        PopupManager::Get<PopupMaintenance>().Show(end.toUTC(), [this] { Initialize(); });
    else
        Initialize();
}

// A desktop player has no provider to set up: its players always choose a profile.
void AuthController::Initialize() {
    if (!Device::IsDesktop())
        return auth.Initialize();
    // Desktop does not pass through OnInitComplete on this path, so the overlay and the circle are
    // cleared here. The chain then waits for the player to tap a button.
    SingletonLoading::Get().StopLoading(false);
    progressCircle->Hide();
    signInPanel->ShowAggreement();
}

void AuthController::OnInitComplete() {
    // After a sign-out the overlay still covers the scene.
    SingletonLoading::Get().StopLoading(false);
    if (Device::IsWeb()) {
        progressCircle->Hide();
        return Tell("Information", "Unsupported platform");
    }
    if (Device::IsDesktop())
        return OnUserNotSigned();
    // Shown before the call because CheckUserLogin can answer before it returns, and the answers
    // hide the circle again.
    progressCircle->Show("Logging in");
    auth.CheckUserLogin();
}

// Nothing has been offered yet when this is reached, so the dialog's button ends the app.
void AuthController::OnInitFailed(const QString& reason) {
    Tell("Warning", reason, Quit);
}

void AuthController::OnUserNotSigned() {
    progressCircle->Hide();
    signInPanel->ShowAggreement();
}

// The login starts once the buttons have slid out, and taps are ignored from the start of that
// slide, so a second tap cannot begin another login. The member pointer lets both providers share
// these steps.
void AuthController::BeginLogin(const QString& progressText, void (SingletonAuth::*login)()) {
    signInPanel->HideLoginButton([=, this] {
        progressCircle->Show(progressText);
        (auth.*login)();
    });
}

// The buttons come back from the dialog's own action, so they do not slide in until the player has
// answered the message.
void AuthController::OfferButtonsAfter(const QString& title, const QString& message) {
    progressCircle->Hide();
    Tell(title, message, [this] { signInPanel->ShowLoginButton(); });
}

void AuthController::OnLoginCancelled() {
    OfferButtonsAfter("Information", "Login cancelled");
}

void AuthController::OnLoginFailed(const QString& reason) {
    OfferButtonsAfter("Error", "Login error, " + reason);
}

void AuthController::OnGraphRequestFailed(const QString& reason) {
    // OnUserSignedIn has already brought up the overlay by the time a profile request fails.
    // OnLoginCancelled and OnLoginFailed are told before that point and have no overlay to remove.
    SingletonLoading::Get().StopLoading(true);
    OfferButtonsAfter("Information", reason);
}

// The handover from the circle to the percentage overlay, which ReportProgress moves on from here.
void AuthController::OnUserSignedIn(const QString& text) {
    core::Log() << "USER SIGNED IN";
    progressCircle->Hide();
    SingletonLoading::Get().LoadPercent(text);
}

void AuthController::OnGraphRequest() {
    ReportProgress("connecting Facebook");
}

void AuthController::OnLoginSuccess(const QString& accessToken) {
    progressCircle->Hide();
    ReportProgress("connecting server");
    LoginPIO(accessToken);
}

// Expects the User that SingletonAuth creates just before it tells OnLoginSuccess. ReportProgress
// is a free function that touches no member, so it is passed without a Guard.
void AuthController::LoginPIO(const QString& token) {
    PIO::UserLogin(token, Guard([this] { CheckRecovery(); }), Guard([this](const QString& reason, int) {
                       core::LogError() << reason;
                       OnServiceFailed(reason);
                   }),
                   ReportProgress);
}

void AuthController::CheckRecovery() {
    ReportProgress("Recovery mode check");
    // Serves two outcomes: no recovery is needed, or the recovery window is finished with. The
    // third outcome, a failed check, goes back to the buttons.
    const OnCallback goToMenu = Guard([this] { Start(GoToMenu()); });
    const auto offerRecovery = [this, goToMenu] {
        // The overlay lies above every window: left showing, it would hide the offer and leave the player
        // with nothing to answer.
        SingletonLoading::Get().StopLoading(true);
        PopupManager::Get<PopupRecovery>().Show(goToMenu, [this] { OnApiFailed(); });
    };
    // The check's reason is shown as it comes.
    const auto onFailed = [this](const QString& reason, int) {
        OnApiFailed();
        PopupManager::EPopupDialog().OKDialog("", "Error", reason);
    };
    RecoveryUtil::CheckIfNeedRecovery(goToMenu, Guard(offerRecovery), Guard(onFailed));
}

void AuthController::OnServiceFailed(const QString& reason) {
    // Comes before the dialog, because the overlay it removes would cover the message.
    OnApiFailed();
    Tell("Error", reason);
}

void AuthController::OnApiFailed() {
    SingletonLoading::Get().StopLoading(true);
    PIO::LogOut();
    signInPanel->ShowLoginButton();
}

Routine AuthController::GoToMenu() {
    RecoveryUtil::RememberSignIn();
    SingletonLoading::Get().LoadScene(EnumScene::SceneMenu, {});
    // Nothing is awaited here; this statement is what makes the function a coroutine, as its
    // Routine return type and the Start call in CheckRecovery need.
    co_return;
}

} // namespace backend
