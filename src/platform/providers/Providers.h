#pragma once

// The outside providers that start-up relies on: the two sign-in providers, the cloud platform's sign-in and
// the store's update service. All of them answer later, never inside the call.

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

struct ProviderResult {
    bool cancelled = false;
    QString error;
    // The body of a Graph answer.
    QString raw;
};
using OnProviderResult = std::function<void(const ProviderResult&)>;

class FacebookLogin {
public:
    struct AccessToken {
        QString userId;
        QString text;
    };

    virtual ~FacebookLogin() = default;

    // Also brings back the login of the last run.
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LogIn(const QStringList& readPermissions, OnProviderResult onDone) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    // The path begins with a slash.
    virtual void GraphGet(const QString& path, OnProviderResult onDone) = 0;
};

class PlayGamesLogin {
public:
    struct Player {
        QString id;
        QString displayName;
        QString email;
    };

    virtual ~PlayGamesLogin() = default;

    // Silent for a player who has not signed out since the last time.
    virtual void Authenticate(OnProviderResult onDone) = 0;
    virtual void SignOut() = 0;
    // Empty until authenticated.
    virtual std::optional<Player> LocalUser() const = 0;
};

class CloudSignIn {
public:
    struct Result {
        bool cancelled = false;
        // 0 when there is none.
        int errorCode = 0;
        QString errorName;
        // The same for every sign-in of one player.
        QString userId;
    };

    virtual ~CloudSignIn() = default;

    virtual void SignInWithFacebook(const QString& accessToken,
                                    std::function<void(const Result&)> onDone) = 0;
    virtual void SignOut() = 0;
};

class StoreUpdates {
public:
    struct Info {
        QString error;
        bool updateAvailable = false;
    };

    virtual ~StoreUpdates() = default;

    virtual void RequestInfo(std::function<void(const Info&)> onDone) = 0;
    // Calls back when the update has ended, whatever came of it.
    virtual void StartImmediateUpdate(std::function<void()> onDone) = 0;
};

struct Providers {
    std::unique_ptr<FacebookLogin> facebook;
    std::unique_ptr<PlayGamesLogin> playGames;
    std::unique_ptr<CloudSignIn> cloud;
    std::unique_ptr<StoreUpdates> store;
};

} // namespace platform
