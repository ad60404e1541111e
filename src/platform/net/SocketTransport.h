#pragma once

// The transport to a zorvella-server: WebSocket for the game service and HTTP for the rest, on one port.

#include "protocol/Transport.h"

class QNetworkAccessManager;

namespace platform {

class SocketTransport final : public protocol::Transport {
public:
    // Only the scheme, host and port count. "ws" stands for "http", and the port defaults to the server's.
    explicit SocketTransport(const QUrl& server);
    ~SocketTransport() override;

    QUrl BaseUrl() const override { return baseUrl; }
    std::unique_ptr<protocol::Link> OpenLink() override;
    void Fetch(const protocol::HttpRequest& request, const core::Trackable* owner,
               protocol::HttpCallback onDone) override;

private:
    QUrl baseUrl;
    std::unique_ptr<QNetworkAccessManager> manager;
};

} // namespace platform
