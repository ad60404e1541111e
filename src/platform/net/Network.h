#pragma once

// One device's way to the local service: every network layer of the platform, over one transport.

#include "platform/net/GameService.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ProfileClient.h"
#include "platform/net/RemoteConfig.h"

namespace platform {

class Network {
public:
    // The device key proves to the service which profiles are this device's.
    Network(std::shared_ptr<protocol::Transport> transport, const QString& deviceKey);

    // The key kept in this folder, made on first use and readable by its owner alone. Throws
    // std::runtime_error when it cannot be stored.
    static QString LoadDeviceKey(const QString& folder);

    // Reaches the service's host alone, under either scheme.
    HttpClient& Http() { return *http; }
    GameService& Game() { return *game; }
    // Beside the app's own keys it defines "accountpass", the account service's pass phrase.
    RemoteConfig& Config() { return *config; }
    ProfileClient& Profiles() { return profiles; }

    // Ends with a slash.
    QString BaseUrl() const { return transport->BaseUrl().toString(); }
    // Takes "me?fields=...&access_token=..." and "ID/picture?width=...&height=...".
    QString GraphUrl() const { return BaseUrl() + "graph/"; }
    // Takes the name of one of the three pages. A link to "zorvella:closePage" asks to close the page.
    QString PagesUrl() const { return BaseUrl() + "pages/"; }
    // Takes "/player" and "/player/exists/ID".
    QString AccountUrl() const { return BaseUrl() + "account"; }

private:
    std::shared_ptr<protocol::Transport> transport;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<GameService> game;
    std::unique_ptr<RemoteConfig> config;
    ProfileClient profiles;
};

} // namespace platform
