/*
 * Signs the player in through Facebook or Play Games and reports each step to the listener.
 * CheckUserLogin resumes an earlier sign-in without a tap, while LoginFacebook and LoginGoogle
 * answer the buttons. The paths meet in CreateUser or CreateGoogleUser, which make the User before
 * telling OnLoginSuccess, so the listener can rely on it. PIO::providers must be set before any of
 * these run. The cloud sign-in at the end stands apart and reports through its own callbacks.
 */
#include "backend/auth/SingletonAuth.h"

#include "app/model/User.h"
#include "app/util/Util.h"
#include "backend/Failure.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace backend {
namespace {

using app::User;
using platform::ProviderResult;
using platform::Settings;

// Present while the player last signed in with Play Games.
const QString PlayGamesKey = "GP";
const QString FacebookFailure = "Unable to connect to Facebook";

// Dereferences PIO::providers without a test, as PlayGames does. SignOutUser, which may run
// without providers, tests for them before calling either.
platform::FacebookLogin& Facebook() {
    return *PIO::providers->facebook;
}

platform::PlayGamesLogin& PlayGames() {
    return *PIO::providers->playGames;
}

// Gives codes 8, 10 and 12 one shared name, so that a caller can treat them alike. Code 10 becomes
// "EmailAlreadyInUse", while any code outside the three keeps the name that came with it.
QString GetAuthError(const platform::CloudSignIn::Result& result) {
    constexpr std::array accountTakenCodes{8, 10, 12};
    return std::ranges::count(accountTakenCodes, result.errorCode) > 0 ? "EmailAlreadyInUse"
                                                                       : result.errorName;
}

} // namespace

void SingletonAuth::Initialize() {
    if (Facebook().IsInitialized())
        return listener.OnInitComplete();
    // The callback carries no result, so the state is asked for again to tell success from
    // failure.
    Facebook().Initialize(Guard([this] {
        if (Facebook().IsInitialized())
            listener.OnInitComplete();
        else
            listener.OnInitFailed("Unable to initialize Facebook app");
    }));
}

// The order decides which sign-in wins: a Facebook session first, then a Play Games user who is
// already present. The stored key alone means that Play Games was used last but has no user now,
// so it is authenticated again. Without any of these the buttons are offered.
void SingletonAuth::CheckUserLogin() {
    SignOutCloud();
    if (Facebook().IsLoggedIn()) {
        listener.OnUserSignedIn("Loading Facebook user");
        CreateUser();
    } else if (PlayGames().LocalUser()) {
        CreateGoogleUser("Loading PlayGames user");
    } else if (Settings::HasKey(PlayGamesKey)) {
        GooglePlayGamesSignIn();
    } else {
        listener.OnUserNotSigned();
    }
}

void SingletonAuth::LoginFacebook() {
    core::Log() << "Logging in to Facebook";
    // The other provider is signed out first, as GooglePlayGamesSignIn does with Facebook, so that
    // a later CheckUserLogin does not pick up the account the player has left.
    PlayGames().SignOut();
    Facebook().LogIn({"public_profile", "email"}, Guard([this](const ProviderResult& result) {
                         if (result.cancelled)
                             return listener.OnLoginCancelled();
                         if (!result.error.isEmpty())
                             return listener.OnLoginFailed(result.error);
                         // A result with neither a cancellation nor an error is not enough; the
                         // login counts once the provider itself says so.
                         if (!Facebook().IsLoggedIn())
                             return listener.OnLoginFailed(FacebookFailure);
                         listener.OnUserSignedIn("Connecting Facebook");
                         CreateUser();
                     }));
}

void SingletonAuth::CreateUser() {
    const auto token = Facebook().CurrentAccessToken();
    // Told to the chain as a failed profile request, which offers the buttons again: a dialog alone would
    // leave the player under the spinner with nothing to tap.
    if (!token) {
        core::LogError() << "Access token is null";
        return listener.OnGraphRequestFailed(FacebookFailure);
    }
    listener.OnGraphRequest();
    // The token is captured by value, so the User is made with the token this request began with,
    // even if the provider's current one changes before the answer.
    Facebook().GraphGet("/me?fields=id,name,first_name,last_name,email",
                        Guard([this, token](const ProviderResult& result) { GraphResult(result, *token); }));
}

void SingletonAuth::GraphResult(const ProviderResult& result,
                                const platform::FacebookLogin::AccessToken& token) {
    if (!result.error.isEmpty()) {
        core::LogError() << "Graph result error," << result.error;
        return listener.OnGraphRequestFailed(FacebookFailure);
    }
    if (result.cancelled) {
        core::Log() << "Graph result cancelled";
        return listener.OnGraphRequestFailed("Request cancelled");
    }
    if (result.raw.isEmpty()) {
        core::Log() << "Empty Response";
        return listener.OnGraphRequestFailed(FacebookFailure);
    }
    QJsonParseError parsing;
    const QJsonDocument profile = QJsonDocument::fromJson(result.raw.toUtf8(), &parsing);
    // Catches malformed text as well as valid JSON of another kind. A reply of [] parses without
    // an error, so the log needs its own wording for that case.
    if (!profile.isObject()) {
        core::LogError() << (parsing.error == QJsonParseError::NoError ? QString("The profile is no object")
                                                                       : parsing.errorString());
        return listener.OnGraphRequestFailed("Unable to parse user data");
    }
    // A missing key and an empty text both end in the fallback, which is itself empty unless one
    // is given.
    const auto field = [&profile](const QString& key, const QString& fallback = {}) {
        const QString text = profile[key].toVariant().toString();
        return text.isEmpty() ? fallback : text;
    };
    // The id falls back to the one in the token, and the first name to the full name: a reply with
    // the name "Ann Lee" and no first_name gives "Ann Lee" as the first name.
    User::Create(app::EnumLoginType::fb, field("id", token.userId), field("first_name", field("name")),
                 field("last_name"), field("email"), token.text);
    listener.OnLoginSuccess(token.text);
}

void SingletonAuth::LoginGoogle() {
    if (platform::Device::IsAndroid())
        GooglePlayGamesSignIn();
    else
        listener.OnLoginFailed("Only works on android");
}

void SingletonAuth::GooglePlayGamesSignIn() {
    Facebook().LogOut();
    SignOutCloud();
    // A user who is already present is taken as is, without opening the provider's sign-in again.
    if (PlayGames().LocalUser())
        return CreateGoogleUser("Connecting PlayGames");
    // The result itself is ignored; whether a local user is there afterwards decides.
    PlayGames().Authenticate(Guard([this](const ProviderResult&) {
        // Backing out of the games service's own sign-in counts as a failed one.
        if (PlayGames().LocalUser())
            CreateGoogleUser("Loading PlayGames user");
        else
            listener.OnLoginFailed("Google authenticate failed");
    }));
}

void SingletonAuth::CreateGoogleUser(const QString& step) {
    listener.OnUserSignedIn(step);
    // Dereferenced without a test, so a caller must have seen a local user just before, as the
    // present ones do.
    const platform::PlayGamesLogin::Player player = *PlayGames().LocalUser();
    User::Create(app::EnumLoginType::gp, player.id, player.displayName, {}, player.email);
    // Lets CheckUserLogin try Play Games again at a later start; SignOutUser removes the key.
    Settings::SetInt(PlayGamesKey, 1);
    listener.OnLoginSuccess({});
}

void SingletonAuth::SignOutUser() {
    PIO::LogOut();
    Settings::DeleteKey(PlayGamesKey);
    // Has to come before User::Destroy, since the connectId is read from the user.
    if (User::Instance)
        app::Util::DeletePlayerPrefsStat(User::Instance->connectId, false);
    User::Destroy();
    if (PIO::providers && !PIO::isStandAlone) {
        Facebook().LogOut();
        PlayGames().SignOut();
    }
}

void SingletonAuth::SignInWithCredential(const QString& accessToken, app::OnSuccess<QString> onSuccess,
                                         app::OnFailed onFailed) {
    if (accessToken.isEmpty() || !PIO::providers)
        return Fail(onFailed, "Invalid credential");
    PIO::providers->cloud->SignInWithFacebook(accessToken, [=](const platform::CloudSignIn::Result& result) {
        // A cancellation is looked at before the error code, and a result without an error still
        // fails if it names no user.
        if (result.cancelled) {
            core::LogError() << "SignInWithCredentialAsync was canceled.";
            return Fail(onFailed, "Sign in cancelled");
        }
        if (result.errorCode != 0) {
            core::Log() << "Sign In failed" << GetAuthError(result);
            // Passes the numeric code along with the name, so the caller can tell service errors
            // apart.
            return core::Call(onFailed, GetAuthError(result), result.errorCode);
        }
        if (result.userId.isEmpty())
            return Fail(onFailed, "Unable to Sign In");
        core::Call(onSuccess, result.userId);
    });
}

void SingletonAuth::SignOutCloud() {
    if (PIO::providers)
        PIO::providers->cloud->SignOut();
}

} // namespace backend
