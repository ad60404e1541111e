#pragma once

// A link over a WebSocket, for either end of it.

#include "protocol/Transport.h"
#include "protocol/socket/FrameReader.h"

#include <QObject>
#include <QPointer>

class QTcpSocket;
class QWebSocket;

namespace protocol {

inline constexpr int DefaultPort = 8184;
// Where a server takes WebSocket connections.
inline const QString GamePath = "/game";

// A real app sends its whole handshake at once and each frame in moments: a peer that has not finished the
// one or the other this long after it began is let go, as one that stalls on purpose would hold its socket
// for good.
inline constexpr double UnfinishedLimitSeconds = 30;

// Lifts the process's limit on open files as far as it may. The usual 1,024 last for some 300 apps.
void AllowManySockets();

class SocketLink final : public Link {
public:
    // Takes over a socket that is connected, or is about to be opened. A server's link may be given the
    // connection beneath the WebSocket, `carrier`: its frames are then written to that straight away, all
    // of one pass in one go, and read from it as they arrive, which costs a fraction of what the
    // WebSocket's own writing and reading do. The WebSocket still makes and ends the connection.
    explicit SocketLink(QWebSocket* socket, QTcpSocket* carrier = nullptr);
    ~SocketLink() override;

    void Send(const QByteArray& frame) override;

private:
    // Every frame that this link writes goes through here, so that a peer that stops reading holds no more
    // than the one cap however it makes the link write.
    void Queue(const QByteArray& payload, frame::Opcode kind);
    bool Admits(qint64 bytes);
    void ReadFrames();
    // Lets the peer go once a frame that it began stays unfinished for too long.
    void WatchUnfinished(bool progressed);
    void CheckUnfinished();
    void FlushSoon();
    static void FlushPending();
    void Flush();
    void WriteOutgoing();
    qint64 Backlog();
    bool CarrierHolds();
    void Lose();

    QWebSocket* socket;
    QPointer<QTcpSocket> carrier;
    // The carrier's, while it is connected.
    int descriptor = -1;
    // The largest frame that goes to the carrier as it is; the WebSocket splits larger ones.
    quint64 largestFrame = 0;
    // Whether the carrier may still hold bytes to write, as it does the answer to the upgrade when it comes:
    // most passes hand the kernel all that they send.
    bool carrierHolds = true;
    // Whole frames for the carrier, not yet written.
    QByteArray outgoing;
    // Ends the connections to the socket's signals.
    QObject context;
    QByteArrayList unsent;
    // What arrives on the carrier, when there is one.
    std::optional<FrameReader> frames;
    // This thread's links that have written since the loop last waited, which one call flushes. A link that
    // goes in the meantime leaves an empty place.
    static thread_local std::vector<SocketLink*> pending;
    bool flushing = false;
    bool lost = false;
    // When the frame that has partly arrived began to, and whether the clock will look at it again.
    std::optional<double> unfinishedSince;
    bool unfinishedWatched = false;
};

} // namespace protocol
