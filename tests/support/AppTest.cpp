/*
 * Starts, restarts and signs in to the whole app against a test service on the stepped clock.
 * SignIn creates a profile and opens its session, then SignInAgain takes that session through
 * configuration, user, login and refresh. Asynchronous steps go through Complete, which turns a
 * failure or a missing answer into an exception.
 */
#include "support/AppTest.h"

#include "app/config/App.h"
#include "backend/PlayerStore.h"
#include "program/Wiring.h"

using namespace app;
using backend::PIO;

AppTest::AppTest(service::ServiceMode mode) : service(clock, {}, mode) {
    // The tour would lie over the menu.
    platform::Settings::SetInt("hasTutorial", 1);
    program::WireModules();
    Restart();
}

// Scenes talk to the services as they end.
AppTest::~AppTest() {
    // This body runs before the members are destroyed, so `services` still exists for the ending
    // scenes.
    SceneManager().Load({});
}

void AppTest::Restart(std::shared_ptr<protocol::Transport> transport) {
    const QString deviceKey(64, 'd');
    // Order matters: scenes and persistent nodes go while the old services still live, then the
    // services, then the state, and only then are new services made. The device key is the same
    // each time, so the app returns as the same device.
    SceneManager().Load({});
    for (Node* persistent : SceneManager().Persistent().Children())
        persistent->Destroy();
    services.reset();
    ResetAppState();
    services.emplace(transport ? transport : service.Transport(), deviceKey);
}

void AppTest::Launch(std::shared_ptr<protocol::Transport> transport) {
    RenewEngine();
    // Wired anew because the engine has just been renewed.
    program::WireModules();
    Restart(std::move(transport));
    SceneManager().Load(program::SplashScene);
}

QString AppTest::SignIn(const QString& name, EnumLoginType provider) {
    platform::ProfileClient& profiles = services->network.Profiles();
    const QString kind = EnumName(provider);
    const auto profile = support::Await<platform::LocalProfile>(wait, [&](auto answer) {
                             profiles.Create(kind, name, answer);
                         }).value;
    lastProvider = provider;
    lastSession = support::Await<platform::ProfileSession>(wait, [&](auto answer) {
                      profiles.SignIn(kind, profile.id, answer);
                  }).value;
    SignInAgain();
    return User::Instance->connectId;
}

void AppTest::SignInAgain() {
    const platform::LocalProfile& profile = lastSession.profile;
    // Only an fb login carries the access token; for other providers it stays empty.
    const QString token = lastProvider == EnumLoginType::fb ? lastSession.accessToken : QString();
    platform::Settings::SetInt("Agree", 1);
    Complete(
        [this](auto done, auto failed) { App::LoadConfig(&services->network.Config(), this, done, failed); });
    User::Create(lastProvider, profile.id, profile.name, {}, profile.email, token);
    Complete([&](auto done, auto failed) { PIO::UserLogin(token, done, failed); });
    RefreshUser();
}

void AppTest::RefreshUser() {
    Complete(backend::PlayerStore::RefreshUserObject);
}

void AppTest::Complete(const std::function<void(OnCallback, OnFailed)>& start) {
    // The callbacks write to locals of this call, so they are guarded by an owner that lives no
    // longer than it does.
    const core::Trackable owner;
    bool done = false;
    std::optional<QString> failure;
    start(owner.Guard([&] { done = true; }),
          owner.Guard([&](const QString& reason, int) { failure = reason; }));
    if (!wait([&] { return done || failure; }) || failure)
        throw std::runtime_error("a step of signing in failed: " +
                                 failure.value_or("no answer").toStdString());
}

void AppTest::LoadScene(EnumScene scene) {
    SceneManager().Load(EnumName(scene));
    Frames(2);
}

bool AppTest::AwaitScene(EnumScene scene) {
    return wait([scene] { return SceneManager().ActiveName() == EnumName(scene); });
}

bool AppTest::AwaitText(const QString& text, double limit) {
    // Looking through the items is slow beside a frame.
    constexpr double GlanceSeconds = 0.1;
    // With the default limit of 10 this looks about a hundred times; the last look after the loop
    // covers the final step, or the only one when the limit is 0.
    for (double waited = 0; waited < limit && !Sees(text); waited += GlanceSeconds)
        Advance(GlanceSeconds);
    return Sees(text);
}
