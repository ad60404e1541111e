#include "protocol/socket/SocketLink.h"

#include "core/Clock.h"
#include "protocol/Wire.h"

#include <QAbstractEventDispatcher>
#include <QTcpSocket>
#include <QWebSocket>

#include <algorithm>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace protocol {
namespace {

// A peer that vanishes without a word must not hold a seat for ever, nor one that stops reading fill the
// memory. The kernel looks after the first: a connection silent for a while is probed, and one whose probes
// or data go unanswered ends with an error, some 40 seconds after the peer was last heard of. Probing there
// costs neither end a wake-up, where a ping of the WebSocket's own would wake both, and thousands of
// connections sit idle beside the play: a player's requests have a connection of their own.
constexpr int SilentSecondsBeforeProbe = 20;
constexpr int SecondsBetweenProbes = 5;
constexpr int UnansweredProbes = 4;
constexpr unsigned UnacknowledgedMilliseconds = 40'000;
constexpr qint64 MaxBacklogBytes = 8 * 1024 * 1024;
// A server's closing frame: its header and the code for a normal close.
constexpr qint64 CloseFrameBytes = 4;
// A link keeps the room of what it last wrote for the next pass, up to this much.
constexpr qsizetype KeptRoomBytes = 4 * 1024;

// A server's message as one final frame, unmasked, as the WebSocket would write it itself.
void AppendFrame(QByteArray& out, const QByteArray& payload, frame::Opcode kind = frame::Binary) {
    const auto size = quint64(payload.size());
    char header[10] = {char(frame::Final | kind)};
    int length = 1;
    if (size < frame::ShortestLong)
        header[length++] = char(size);
    else if (size <= 0xFFFF) {
        header[length++] = char(frame::ShortestLong);
        for (int shift = 8; shift >= 0; shift -= 8)
            header[length++] = char(size >> shift);
    } else {
        header[length++] = char(frame::LongerLength);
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

// Asks the kernel to probe a silent connection and to end one whose peer has gone. A socket that takes
// none of it is still served, as a connection that vanished would then be only when written to.
void WatchOver(qintptr descriptor) {
    const auto set = [descriptor](int level, int option, auto value) {
        setsockopt(int(descriptor), level, option, &value, sizeof value);
    };
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, SilentSecondsBeforeProbe);
    set(IPPROTO_TCP, TCP_KEEPINTVL, SecondsBetweenProbes);
    set(IPPROTO_TCP, TCP_KEEPCNT, UnansweredProbes);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, UnacknowledgedMilliseconds);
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
    if (carrier) {
        descriptor = int(carrier->socketDescriptor());
        largestFrame = socket->outgoingFrameSize();
        WatchOver(descriptor);
        // The frames are read from the carrier here, as they are written to it: the WebSocket would parse
        // each one again in a pass of its own and hand it on through signals.
        frames.emplace(protocol::MaxFrameBytes);
        QObject::disconnect(carrier, &QIODevice::readyRead, socket, nullptr);
        QObject::connect(carrier, &QIODevice::readyRead, &context, [this] { ReadFrames(); });
    } else {
        // The app's end, which the WebSocket connects and reads.
        QObject::connect(socket, &QWebSocket::connected, &context, [this] {
            // The WebSocket keeps the connection beneath it to itself, as its child.
            if (const auto* beneath = socket->findChild<QAbstractSocket*>())
                WatchOver(beneath->socketDescriptor());
            for (const QByteArray& frame : std::exchange(unsent, {}))
                Send(frame);
        });
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, &context,
                         [this](const QByteArray& frame) {
                             if (!lost)
                                 received.Emit(frame);
                         });
        QObject::connect(socket, &QWebSocket::textMessageReceived, &context, [this] { Lose(); });
    }
    QObject::connect(socket, &QWebSocket::disconnected, &context, [this] { Lose(); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &context,
                     [this] { Lose(); });
}

SocketLink::~SocketLink() {
    socket->disconnect(&context);
    if (flushing)
        std::ranges::replace(pending, this, nullptr);
    // What was sent goes before the closing frame.
    WriteOutgoing();
    // Closing writes a frame, which Qt warns of while the connection is still being made, and which a peer
    // that has stopped reading gets no more than any other.
    if (socket->state() == QAbstractSocket::ConnectedState && Admits(CloseFrameBytes))
        socket->close();
    else
        socket->abort();
    // This may be running inside one of the socket's own signals.
    socket->deleteLater();
}

void SocketLink::Send(const QByteArray& frame) {
    Queue(frame, frame::Binary);
}

void SocketLink::Queue(const QByteArray& payload, frame::Opcode kind) {
    if (lost)
        return;
    // A server's end is connected from the start, and lost as soon as it is not.
    if (!carrier && socket->state() != QAbstractSocket::ConnectedState)
        unsent << payload;
    else if (!Admits(payload.size()))
        Lose();
    else if (carrier && quint64(payload.size()) <= largestFrame) {
        AppendFrame(outgoing, payload, kind);
        FlushSoon();
    } else {
        WriteOutgoing();
        socket->sendBinaryMessage(payload);
        carrierHolds = true;
        FlushSoon();
    }
}

// The frame's header is left out: the cap is far above any one frame's.
bool SocketLink::Admits(qint64 bytes) {
    return Backlog() + bytes <= MaxBacklogBytes;
}

qint64 SocketLink::Backlog() {
    if (!carrier)
        return socket->bytesToWrite();
    return (CarrierHolds() ? carrier->bytesToWrite() : 0) + outgoing.size();
}

bool SocketLink::CarrierHolds() {
    if (carrierHolds && carrier->bytesToWrite() == 0)
        carrierHolds = false;
    return carrierHolds;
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
    if (!carrier || CarrierHolds())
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
        if (!CarrierHolds()) {
            const auto sent = ::send(descriptor, outgoing.constData(), std::size_t(outgoing.size()),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            written = std::max<qsizetype>(sent, 0);
        }
        // The carrier copies what it keeps.
        if (written < outgoing.size()) {
            carrier->write(outgoing.constData() + written, outgoing.size() - written);
            carrierHolds = true;
        }
    }
    if (outgoing.capacity() > KeptRoomBytes)
        outgoing = {};
    else
        outgoing.resize(0);
}

void SocketLink::ReadFrames() {
    frames->ReadFrom(*carrier);
    // A message may end this link.
    const core::LifeToken self = Token();
    bool progressed = false;
    while (auto arrived = frames->Next()) {
        progressed = true;
        switch (arrived->kind) {
        case FrameReader::Kind::Message:
            if (!lost)
                received.Emit(arrived->payload);
            if (!self.Alive())
                return;
            break;
        case FrameReader::Kind::Ping: Queue(arrived->payload, frame::Pong); break;
        default: return Lose();
        }
    }
    WatchUnfinished(progressed);
}

// Most reads end on a frame's end; one that ends inside a frame that began in an earlier read costs nothing.
void SocketLink::WatchUnfinished(bool progressed) {
    if (!frames->Unfinished()) {
        unfinishedSince.reset();
        return;
    }
    if (unfinishedSince && !progressed)
        return;
    core::Clock& clock = core::Clock::Current();
    unfinishedSince = clock.Now();
    // A watch already set looks again when it falls due, rather than one more for each frame.
    if (!std::exchange(unfinishedWatched, true))
        clock.After(UnfinishedLimitSeconds, this, [this] { CheckUnfinished(); });
}

void SocketLink::CheckUnfinished() {
    unfinishedWatched = false;
    if (!unfinishedSince || lost)
        return;
    const double left = *unfinishedSince + UnfinishedLimitSeconds - core::Clock::Current().Now();
    if (left > 0) {
        unfinishedWatched = true;
        core::Clock::Current().After(left, this, [this] { CheckUnfinished(); });
    } else
        Lose();
}

void SocketLink::Lose() {
    if (std::exchange(lost, true))
        return;
    QMetaObject::invokeMethod(socket, Guard([this] { closed.Emit(); }), Qt::QueuedConnection);
}

} // namespace protocol
