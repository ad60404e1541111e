#include "protocol/socket/SocketLink.h"

#include <QWebSocket>

#include <chrono>

#include <sys/resource.h>

namespace protocol {
namespace {

using namespace std::chrono_literals;

// A peer that vanishes without a word must not hold a seat for ever, nor one that stops reading fill the
// memory.
constexpr auto PulseInterval = 10s;
constexpr int MaxSilentPulses = 3;
constexpr qint64 MaxBacklogBytes = 8 * 1024 * 1024;

} // namespace

void AllowManySockets() {
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

SocketLink::SocketLink(QWebSocket* webSocket) : socket(webSocket) {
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
    QObject::connect(socket, &QWebSocket::textMessageReceived, &context, [this] { Lose(); });
    QObject::connect(socket, &QWebSocket::disconnected, &context, [this] { Lose(); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &context,
                     [this] { Lose(); });
    pulse.callOnTimeout(&context, [this] { CheckPulse(); });
    pulse.start(PulseInterval);
}

SocketLink::~SocketLink() {
    socket->disconnect(&context);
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
    else if (socket->bytesToWrite() > MaxBacklogBytes)
        Lose();
    else {
        socket->sendBinaryMessage(frame);
        FlushSoon();
    }
}

// Once the work in hand is done, and before the loop waits, writes what it sent in one go: a member often
// hears several messages of one event, and the socket would otherwise wait to be told that it may write.
void SocketLink::FlushSoon() {
    if (std::exchange(flushing, true))
        return;
    QMetaObject::invokeMethod(
        &context,
        [this] {
            flushing = false;
            socket->flush();
        },
        Qt::QueuedConnection);
}

void SocketLink::CheckPulse() {
    // A peer heard from since the last check is asked nothing: with thousands of connections the pings
    // would cost as much as the play.
    if (++silentPulses > MaxSilentPulses)
        Lose();
    else if (silentPulses > 1 && socket->state() == QAbstractSocket::ConnectedState)
        socket->ping();
}

void SocketLink::Lose() {
    if (std::exchange(lost, true))
        return;
    pulse.stop();
    QMetaObject::invokeMethod(socket, Guard([this] { closed.Emit(); }), Qt::QueuedConnection);
}

} // namespace protocol
