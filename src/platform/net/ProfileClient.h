#pragma once

// The local profiles that stand in for accounts at the two sign-in providers. A device sees, and can sign in
// with, only the profiles that it made.

#include "platform/net/Callbacks.h"
#include "platform/net/HttpClient.h"
#include "protocol/Operations.h"

namespace platform {

struct LocalProfile {
    // The provider's user id: decimal digits.
    QString id;
    QString name;
    QString email;
};

struct ProfileSession {
    LocalProfile profile;
    // Good for the Graph requests and for the game service's "accessToken" argument.
    QString accessToken;
};

// A provider is named "fb" or "gp". A refusal's message is fit to be shown.
class ProfileClient {
public:
    static constexpr int MaxNameLength = protocol::MaxNameLength;

    ProfileClient(HttpClient& http, QUrl baseUrl) : http(http), baseUrl(std::move(baseUrl)) {}

    // Oldest first.
    void List(const QString& provider, Callbacks<std::vector<LocalProfile>> callbacks);
    void Create(const QString& provider, const QString& name, Callbacks<LocalProfile> callbacks);
    void SignIn(const QString& provider, const QString& id, Callbacks<ProfileSession> callbacks);

private:
    void Post(const QString& path, const TextMap& fields, Callbacks<QJsonDocument> callbacks);

    HttpClient& http;
    QUrl baseUrl;
    core::Trackable lifetime;
};

} // namespace platform
