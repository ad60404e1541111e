#pragma once

// A link over a WebSocket, for either end of it.

#include "protocol/Transport.h"

#include <QObject>
#include <QTimer>

class QWebSocket;

namespace protocol {

inline constexpr int DefaultPort = 8184;
// Where a server takes WebSocket connections.
inline const QString GamePath = "/game";

// Lifts the process's limit on open files as far as it may. The usual 1,024 last for some 300 apps.
void AllowManySockets();

class SocketLink final : public Link {
public:
    // Takes over a socket that is connected, or is about to be opened.
    explicit SocketLink(QWebSocket* socket);
    ~SocketLink() override;

    void Send(const QByteArray& frame) override;

private:
    void CheckPulse();
    void FlushSoon();
    void Lose();

    QWebSocket* socket;
    // Ends the connections to the socket's signals.
    QObject context;
    QTimer pulse;
    QByteArrayList unsent;
    int silentPulses = 0;
    bool flushing = false;
    bool lost = false;
};

} // namespace protocol
