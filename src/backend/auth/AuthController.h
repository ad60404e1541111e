#pragma once

// The sign-in scene. Every visit runs one chain: store update, network, configuration, version, maintenance,
// a provider's sign-in (silent where possible), the game service's sign-in, the legacy-account check, and on
// to the menu.

#include "app/ui/effects/CityBackground.h"
#include "app/ui/loading/LoadingCircle.h"
#include "backend/auth/SignInPanel.h"
#include "backend/auth/SingletonAuth.h"

namespace backend {

class AuthController : public engine::Component,
                       public engine::Single<AuthController>,
                       private SignInListener {
public:
    static constexpr auto Template = "backend/auth/SceneAuth.qml";
    using Component::Component;

    // The chain from the game service's sign-in on, for app::User. The token is empty for a Play Games
    // player.
    void LoginPIO(const QString& token);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void StartApp();
    void ManualCheckAppUpdate();
    void OnUpdateAvailable(bool forceUpdate);
    void CheckAppMaintenance();
    void Initialize();
    void BeginLogin(const QString& progressText, void (SingletonAuth::*login)());
    void OfferButtonsAfter(const QString& title, const QString& message);
    void CheckRecovery();
    void OnApiFailed();
    void OnServiceFailed(const QString& reason);
    engine::Routine GoToMenu();

    void OnInitComplete() override;
    void OnInitFailed(const QString& reason) override;
    void OnUserSignedIn(const QString& text) override;
    void OnUserNotSigned() override;
    void OnLoginCancelled() override;
    void OnLoginFailed(const QString& reason) override;
    void OnGraphRequest() override;
    void OnGraphRequestFailed(const QString& reason) override;
    void OnLoginSuccess(const QString& accessToken) override;

    engine::Ref<app::CityBackground> background = Bind("background");
    engine::Ref<SignInPanel> signInPanel = Bind("signInPanel");
    engine::Ref<app::LoadingProgress> progressCircle = Bind("progressCircle");
    engine::Ref<engine::Label> appVersionText = Bind("appVersionText");
    SingletonAuth auth{*this};
};

} // namespace backend
