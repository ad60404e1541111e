#pragma once

// Puts a service on the network: WebSocket and HTTP on one port, told apart by a connection's first line.

#include "protocol/Transport.h"

#include <QHostAddress>

namespace service {

class SocketServer {
public:
    // Port 0 takes any free one. Throws ServiceFailure when the address cannot be had. This comes apart from
    // Serve so that a busy port is found before the data folder is touched.
    SocketServer(const QHostAddress& address, quint16 port);
    ~SocketServer();

    void Serve(protocol::Host* host);
    QUrl Url() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

} // namespace service
