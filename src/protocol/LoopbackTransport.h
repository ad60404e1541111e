#pragma once

// The transport to a service in the same process: no sockets, every delivery posted on the clock.

#include "protocol/Transport.h"

namespace protocol {

class LoopbackTransport final : public Transport {
public:
    explicit LoopbackTransport(Host* host) : host(host) {}

    // With no host, or once it has gone, every connection fails. Links already open stay as they are.
    void SetHost(Host* newHost) { host = newHost; }

    QUrl BaseUrl() const override;
    std::unique_ptr<Link> OpenLink() override;
    void Fetch(const HttpRequest& request, const core::Trackable* owner, HttpCallback onDone) override;

private:
    core::Ref<Host> host;
};

} // namespace protocol
