/*
 * Answers the sign-in and store interfaces with profiles of the game service in place of outside
 * accounts. LocalAccount does the work behind both login classes: it resumes a remembered profile
 * or has the chooser pick one, and holds the session that the logins read. That session's access
 * token goes out with Graph requests, and the cloud sign-in turns the id in such an answer into a
 * user id of its own. Results come through callbacks, posted to the clock where there is no
 * request to wait for.
 */
#include "platform/providers/LocalProviders.h"

#include "core/Clock.h"
#include "platform/device/Settings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace platform {
namespace {

// The profile signed in with one provider. Only its id is stored; a token is fetched anew in every run.
class LocalAccount : public core::Trackable {
public:
    LocalAccount(ProfileClient& profiles, ProfileChooser chooser, QString provider)
        : profiles(profiles), chooser(std::move(chooser)), provider(std::move(provider)) {}

    const std::optional<ProfileSession>& Session() const { return session; }

    // Signs the remembered profile in, if there is one and the service still knows it.
    void Resume(std::function<void()> onDone) {
        // With nothing remembered the answer is posted and not called here, so that onDone does
        // not run inside Resume.
        if (!Settings::HasKey(SettingKey()))
            return core::Clock::Current().Post(this, onDone);
        const auto onSignedIn = [this, onDone](const ProfileSession& resumed) {
            session = resumed;
            onDone();
        };
        // A failed sign-in also ends in onDone, without the error: callers look at Session() for
        // the outcome. The stored id stays, so a later Resume tries it again.
        profiles.SignIn(provider, Settings::GetString(SettingKey()),
                        {this, onSignedIn, [onDone](const ServiceError&) { onDone(); }});
    }

    void Choose(OnProviderResult onDone) {
        // Backing out changes neither the session nor the setting, so a player who was signed in
        // stays so and the result only says cancelled.
        chooser(profiles, provider, Guard([this, onDone](const std::optional<ProfileSession>& chosen) {
                    if (chosen) {
                        session = chosen;
                        Settings::SetString(SettingKey(), chosen->profile.id);
                    }
                    onDone({.cancelled = !chosen});
                }));
    }

    // Both must go: with the key left behind, the next Resume would sign the player in again.
    void Forget() {
        session.reset();
        Settings::DeleteKey(SettingKey());
    }

private:
    // Keeps the accounts apart, as localProfile_fb and localProfile_gp. A change of this form
    // loses the profiles remembered so far.
    QString SettingKey() const { return "localProfile_" + provider; }

    ProfileClient& profiles;
    ProfileChooser chooser;
    QString provider;
    std::optional<ProfileSession> session;
};

// Drops the path's leading slash before joining it to the base and keeps the query it came with:
// "/me?fields=id" ends as "me?fields=id&access_token=" and the token.
HttpRequest GraphRequest(const Network& network, const QString& path, const QString& accessToken) {
    QUrl url(network.GraphUrl() + path.mid(1));
    QUrlQuery query(url);
    // QUrlQuery leaves a plus sign as it is, which servers commonly read as a space, so the token
    // is encoded first: "a+b" goes out as "a%2Bb".
    query.addQueryItem("access_token", QUrl::toPercentEncoding(accessToken));
    url.setQuery(query);
    return {.url = url};
}

class LocalFacebook final : public FacebookLogin {
public:
    LocalFacebook(Network& network, const ProfileChooser& chooser)
        : network(network), account(network.Profiles(), chooser, "fb") {}

    void Initialize(std::function<void()> onDone) override {
        account.Resume([this, onDone] {
            // Set before the callback, so that onDone already finds IsInitialized() true. It is
            // set whether or not a profile came back.
            initialized = true;
            onDone();
        });
    }
    bool IsInitialized() const override { return initialized; }

    void LogIn(const QStringList&, OnProviderResult onDone) override { account.Choose(std::move(onDone)); }
    void LogOut() override { account.Forget(); }
    bool IsLoggedIn() const override { return account.Session().has_value(); }

    std::optional<AccessToken> CurrentAccessToken() const override {
        const auto& session = account.Session();
        return session ? std::optional(AccessToken{session->profile.id, session->accessToken}) : std::nullopt;
    }

    void GraphGet(const QString& path, OnProviderResult onDone) override {
        // Without a session the token is empty and the request is sent all the same. The account
        // acts as the request's owner, as this class is not a Trackable itself.
        const QString token = CurrentAccessToken().value_or(AccessToken()).text;
        network.Http().Send(GraphRequest(network, path, token), &account,
                            [onDone](const HttpResponse& response) {
                                onDone({.error = response.Succeeded() ? QString() : response.ErrorText(),
                                        .raw = response.Text()});
                            });
    }

private:
    Network& network;
    LocalAccount account;
    bool initialized = false;
};

class LocalPlayGames final : public PlayGamesLogin {
public:
    LocalPlayGames(Network& network, const ProfileChooser& chooser)
        : account(network.Profiles(), chooser, "gp") {}

    void Authenticate(OnProviderResult onDone) override {
        // Tries the remembered profile first and opens the chooser only if that leaves no session.
        // An empty result means success: not cancelled, no error.
        account.Resume([this, onDone] {
            if (account.Session())
                onDone({});
            else
                account.Choose(onDone);
        });
    }
    void SignOut() override { account.Forget(); }

    std::optional<Player> LocalUser() const override {
        if (!account.Session())
            return std::nullopt;
        const LocalProfile& profile = account.Session()->profile;
        return Player{profile.id, profile.name, profile.email};
    }

private:
    LocalAccount account;
};

// Has the service vouch for the token, and derives the stable id from the profile's.
class LocalCloudSignIn final : public CloudSignIn {
public:
    explicit LocalCloudSignIn(Network& network) : network(network) {}

    void SignInWithFacebook(const QString& accessToken, std::function<void(const Result&)> onDone) override {
        network.Http().Send(GraphRequest(network, "/me?fields=id", accessToken), &lifetime,
                            [onDone](const HttpResponse& response) { onDone(Judge(response)); });
    }
    // Nothing is kept between sign-ins.
    void SignOut() override {}

private:
    // Static, so the callback that calls it needs nothing of this object. A lost connection is
    // told apart first; after that a refusal, a body that is not JSON and a missing id all count
    // as an invalid credential.
    static Result Judge(const HttpResponse& response) {
        constexpr int InvalidCredential = 1;
        constexpr int NetworkFailure = 2;
        constexpr int IdLength = 28;
        if (response.IsConnectionError())
            return {.errorCode = NetworkFailure, .errorName = "NetworkRequestFailed"};
        const QString id = QJsonDocument::fromJson(response.body).object().value("id").toString();
        if (!response.Succeeded() || id.isEmpty())
            return {.errorCode = InvalidCredential, .errorName = "InvalidCredential"};
        // Depends on the profile id alone and not on the token, so each sign-in of one profile
        // gives the same 28 hex digits, the first of the hash's 64. Another hash or length would
        // give every player a new id.
        return {.userId =
                    QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(IdLength)};
    }

    Network& network;
    core::Trackable lifetime;
};

// A copy that no store installed has no store to update it; the configured version check still applies.
class NoStore final : public StoreUpdates, private core::Trackable {
public:
    void RequestInfo(std::function<void(const Info&)> onDone) override {
        // The default Info says no error and no update.
        core::Clock::Current().Post(this, [onDone] { onDone({}); });
    }
    void StartImmediateUpdate(std::function<void()> onDone) override {
        core::Clock::Current().Post(this, onDone);
    }
};

} // namespace

// The providers keep references to the network, which must outlive them. The chooser is copied
// into each account.
Providers MakeLocalProviders(Network& network, const ProfileChooser& chooser) {
    return {.facebook = std::make_unique<LocalFacebook>(network, chooser),
            .playGames = std::make_unique<LocalPlayGames>(network, chooser),
            .cloud = std::make_unique<LocalCloudSignIn>(network),
            .store = std::make_unique<NoStore>()};
}

} // namespace platform
