#pragma once

// The whole app as the program wires it, with a service of its own, on the stepped clock:
//
//     TEST_F(AppTest, ...) {
//         const QString me = SignIn("Ann");
//         service.SetChips(me, 5e6);
//         RefreshUser();
//         LoadScene(app::EnumScene::SceneMenu);
//
// Other people come from `service.SignIn("Bob")`. Link `test_app`.

#include "app/model/User.h"
#include "program/Services.h"
#include "support/TestService.h"
#include "support/UiTest.h"

class AppTest : public UiTest {
public:
    // In development mode the service lets the development accounts in, as for the developer tools.
    explicit AppTest(service::ServiceMode mode = service::ServiceMode::ordinary);
    ~AppTest() override;

    // Signs a new profile in, showing nothing, and gives its connect id. Like every new player it has no
    // chips.
    QString SignIn(const QString& name = "Ann", app::EnumLoginType provider = app::EnumLoginType::fb);
    // Signs the last profile in once more, as after a restart.
    void SignInAgain();
    // Reloads app::User from the service.
    void RefreshUser();

    // Replaces the scene at once, and lets it start.
    void LoadScene(app::EnumScene scene);
    // False when that scene is not the active one in time.
    [[nodiscard]] bool AwaitScene(app::EnumScene scene);
    [[nodiscard]] bool AwaitText(const QString& text, double limit = 10);

    // As when the app is closed and opened again on this device; the stage is left empty. By default it talks
    // to `service`.
    void Restart(std::shared_ptr<protocol::Transport> transport = {});
    // The same with the window closed in the midst of things, and the new one opened on the splash.
    void Launch(std::shared_ptr<protocol::Transport> transport = {});

    support::TestService service;
    std::optional<program::Services> services;

protected:
    // Lets time pass until the condition holds.
    support::Wait wait = [this](const std::function<bool()>& condition) { return AdvanceUntil(condition); };

private:
    // Starts an operation and waits for its end. Throws when it fails.
    void Complete(const std::function<void(app::OnCallback, app::OnFailed)>& start);

    app::EnumLoginType lastProvider = app::EnumLoginType::fb;
    platform::ProfileSession lastSession;
};
