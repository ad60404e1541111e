#include "protocol/socket/SocketLink.h"

#include <QAbstractEventDispatcher>
#include <QTcpSocket>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstring>

#include <sys/resource.h>
#include <sys/socket.h>

namespace protocol {
namespace {

using namespace std::chrono_literals;

// A peer that vanishes without a word must not hold a seat for ever, nor one that stops reading fill the
// memory.
constexpr auto PulseInterval = 10s;
constexpr int MaxSilentPulses = 3;
constexpr qint64 MaxBacklogBytes = 8 * 1024 * 1024;
// A link keeps the room of what it last wrote for the next pass, up to this much.
constexpr qsizetype KeptRoomBytes = 4 * 1024;

// A server's binary message as one final frame, unmasked, as the WebSocket would write it itself.
void AppendFrame(QByteArray& out, const QByteArray& payload) {
    constexpr char FinalBinary = char(0x82);
    constexpr int ShortestLong = 126, LongerLength = 127;
    const auto size = quint64(payload.size());
    char header[10] = {FinalBinary};
    int length = 1;
    if (size < ShortestLong)
        header[length++] = char(size);
    else if (size <= 0xFFFF) {
        header[length++] = char(ShortestLong);
        for (int shift = 8; shift >= 0; shift -= 8)
            header[length++] = char(size >> shift);
    } else {
        header[length++] = char(LongerLength);
        for (int shift = 56; shift >= 0; shift -= 8)
            header[length++] = char(size >> shift);
    }
    // One growth for both, which doubles the room as it runs out.
    const qsizetype at = out.size();
    out.resize(at + length + payload.size());
    char* to = out.data() + at;
    std::memcpy(to, header, std::size_t(length));
    std::memcpy(to + length, payload.constData(), std::size_t(payload.size()));
}

} // namespace

void AllowManySockets() {
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

thread_local std::vector<SocketLink*> SocketLink::pending;

SocketLink::SocketLink(QWebSocket* webSocket, QTcpSocket* carrier) : socket(webSocket), carrier(carrier) {
    socket->setParent(nullptr);
    QObject::connect(socket, &QWebSocket::connected, &context, [this] {
        for (const QByteArray& frame : std::exchange(unsent, {}))
            Send(frame);
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, &context, [this](const QByteArray& frame) {
        silentPulses = 0;
        if (!lost)
            received.Emit(frame);
    });
    QObject::connect(socket, &QWebSocket::pong, &context, [this] { silentPulses = 0; });
    // Whatever arrives shows the peer to be there, its own pings too, which the WebSocket answers unseen.
    if (carrier)
        QObject::connect(carrier, &QTcpSocket::readyRead, &context, [this] { silentPulses = 0; });
    QObject::connect(socket, &QWebSocket::textMessageReceived, &context, [this] { Lose(); });
    QObject::connect(socket, &QWebSocket::disconnected, &context, [this] { Lose(); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &context,
                     [this] { Lose(); });
    pulse.callOnTimeout(&context, [this] { CheckPulse(); });
    pulse.start(PulseInterval);
}

SocketLink::~SocketLink() {
    socket->disconnect(&context);
    if (flushing)
        std::ranges::replace(pending, this, nullptr);
    // What was sent goes before the closing frame.
    WriteOutgoing();
    // Closing writes a frame, which Qt warns of while the connection is still being made.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close();
    else
        socket->abort();
    // This may be running inside one of the socket's own signals.
    socket->deleteLater();
}

void SocketLink::Send(const QByteArray& frame) {
    if (lost)
        return;
    if (socket->state() != QAbstractSocket::ConnectedState)
        unsent << frame;
    else if (Backlog() > MaxBacklogBytes)
        Lose();
    else if (carrier && quint64(frame.size()) <= socket->outgoingFrameSize()) {
        AppendFrame(outgoing, frame);
        FlushSoon();
    } else {
        WriteOutgoing();
        socket->sendBinaryMessage(frame);
        FlushSoon();
    }
}

qint64 SocketLink::Backlog() const {
    return (carrier ? carrier->bytesToWrite() : socket->bytesToWrite()) + outgoing.size();
}

// Once the work in hand is done, and before the loop waits, writes what it sent in one go: a member often
// hears several messages of one event, and the socket would otherwise wait to be told that it may write.
void SocketLink::FlushSoon() {
    if (std::exchange(flushing, true))
        return;
    QObject* loop = QAbstractEventDispatcher::instance();
    if (!loop) {
        Flush();
        return;
    }
    if (pending.empty())
        QMetaObject::invokeMethod(loop, &FlushPending, Qt::QueuedConnection);
    pending.push_back(this);
}

void SocketLink::FlushPending() {
    // A flush may give another link something to write, which joins the end of the list.
    for (std::size_t index = 0; index < pending.size(); ++index)
        if (SocketLink* link = std::exchange(pending[index], nullptr))
            link->Flush();
    pending.clear();
}

void SocketLink::Flush() {
    flushing = false;
    WriteOutgoing();
    if (!carrier || carrier->bytesToWrite() > 0)
        socket->flush();
}

// Straight to the kernel when nothing waits before these bytes; what it does not take, and whatever waits,
// the carrier keeps in order and writes when there is room. A write that fails is left to the carrier to
// find out about and report as it reports its own.
void SocketLink::WriteOutgoing() {
    if (outgoing.isEmpty())
        return;
    // A connection that has ended or is ending takes nothing more, as the WebSocket would take nothing.
    if (carrier && carrier->state() == QAbstractSocket::ConnectedState) {
        qsizetype written = 0;
        if (carrier->bytesToWrite() == 0) {
            const auto sent = ::send(int(carrier->socketDescriptor()), outgoing.constData(),
                                     std::size_t(outgoing.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            written = std::max<qsizetype>(sent, 0);
        }
        // The carrier copies what it keeps.
        if (written < outgoing.size())
            carrier->write(outgoing.constData() + written, outgoing.size() - written);
    }
    if (outgoing.capacity() > KeptRoomBytes)
        outgoing = {};
    else
        outgoing.resize(0);
}

void SocketLink::CheckPulse() {
    // A peer heard from since the last check is asked nothing: with thousands of connections the pings
    // would cost as much as the play. An app asks after a silent server one pulse sooner than the server
    // asks after a silent app, so that a quiet connection carries the app's ping and its answer, not a ping
    // each way.
    const int pingAfter = carrier ? MaxSilentPulses : MaxSilentPulses - 1;
    if (++silentPulses > MaxSilentPulses)
        Lose();
    else if (silentPulses >= pingAfter && socket->state() == QAbstractSocket::ConnectedState)
        socket->ping();
}

void SocketLink::Lose() {
    if (std::exchange(lost, true))
        return;
    pulse.stop();
    QMetaObject::invokeMethod(socket, Guard([this] { closed.Emit(); }), Qt::QueuedConnection);
}

} // namespace protocol
