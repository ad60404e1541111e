#pragma once

// Signs the player in with Facebook or Google Play Games and makes app::User from what the provider tells.
// Signing in with one provider signs out of the other.

#include "app/util/Generic.h"
#include "core/Lifetime.h"
#include "platform/providers/Providers.h"

namespace backend {

// Hears how each attempt goes. A successful one reports OnUserSignedIn first and OnLoginSuccess last.
class SignInListener {
public:
    virtual void OnInitComplete() = 0;
    virtual void OnInitFailed(const QString& reason) = 0;
    // The text names the step.
    virtual void OnUserSignedIn(const QString& text) = 0;
    virtual void OnUserNotSigned() = 0;
    virtual void OnLoginCancelled() = 0;
    virtual void OnLoginFailed(const QString& reason) = 0;
    virtual void OnGraphRequest() = 0;
    virtual void OnGraphRequestFailed(const QString& reason) = 0;
    // The token is empty for a Play Games player.
    virtual void OnLoginSuccess(const QString& accessToken) = 0;

protected:
    ~SignInListener() = default;
};

class SingletonAuth : private core::Trackable {
public:
    // The listener must outlive this object.
    explicit SingletonAuth(SignInListener& listener) : listener(listener) {}

    void Initialize();
    // The silent sign-in, with the provider used before.
    void CheckUserLogin();
    void LoginFacebook();
    void LoginGoogle();

    // Leaves the game service and the providers, and ends app::User.
    static void SignOutUser();

    // Answers with the cloud platform's stable id for the owner of a Facebook access token.
    static void SignInWithCredential(const QString& accessToken, app::OnSuccess<QString> onSuccess,
                                     app::OnFailed onFailed);
    static void SignOutCloud();

private:
    void CreateUser();
    void GraphResult(const platform::ProviderResult& result,
                     const platform::FacebookLogin::AccessToken& token);
    void GooglePlayGamesSignIn();
    void CreateGoogleUser(const QString& step);

    SignInListener& listener;
};

} // namespace backend
