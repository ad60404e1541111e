#include "service/socket/SocketServer.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "protocol/Wire.h"
#include "protocol/socket/SocketLink.h"
#include "service/Errors.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/socket.h>
#include <unistd.h>

namespace service {
namespace {

// How long a connection may wait for its next request, and a request take from its first byte to its last.
constexpr double IdleLimitSeconds = 60;
constexpr qint64 MaxRequestBytes = protocol::MaxBodyBytes + 64 * 1024;
constexpr int ListenBacklog = 1024;
// How long the server waits to accept again when it could not, as when it had no descriptor free for a
// connection. Those that come in the meantime wait in the listening queue.
constexpr double AcceptRetrySeconds = 0.5;

const QByteArray GameRequestLine = "GET " + protocol::GamePath.toLatin1() + ' ';
// Counts the bytes of the request that a socket is receiving.
constexpr const char* ReceivedProperty = "received";

// Ends its socket's connection once a deadline passes. The socket owns it, and the connections made in its
// context go with it.
class Deadline final : public QObject {
public:
    Deadline(QTcpSocket* socket, double seconds) : QObject(socket), socket(socket) { Extend(seconds); }

    // Sets the deadline this long from now. A request's every read moves it later, which sets no timer: the
    // one that is set looks again when it falls due.
    void Extend(double seconds) {
        due = core::Clock::Current().Now() + seconds;
        if (due < watchedFor) {
            watch.DropAll();
            Watch();
        }
    }

private:
    void Watch() {
        core::Clock& clock = core::Clock::Current();
        watchedFor = due;
        clock.After(due - clock.Now(), &watch.Owner(), [this] {
            if (core::Clock::Current().Now() < due)
                return Watch();
            socket->deleteLater();
        });
    }

    QTcpSocket* socket;
    double due = 0;
    double watchedFor = std::numeric_limits<double>::infinity();
    core::CallbackScope watch;
};

class HttpServer final : public QAbstractHttpServer {
public:
    explicit HttpServer(const core::Ref<protocol::Host>& host) : host(host) {}

private:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override {
        socket->setProperty(ReceivedProperty, 0);
        const auto method =
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(incoming.method()));
        protocol::HttpRequest request{QByteArray(method).toUpper(), incoming.url(), {}, incoming.body()};
        // The app's own name for this server, which the configuration's addresses must repeat.
        request.url.setAuthority(QString::fromLatin1(incoming.value("Host")));
        for (const auto& [name, value] : incoming.headers())
            request.headers.append({QString::fromLatin1(name), QString::fromUtf8(value)});
        const protocol::HttpResponse response =
            host ? host->Handle(request) : protocol::HttpResponse{protocol::ServerError};
        makeResponder(incoming, socket)
            .write(response.body, response.contentType,
                   static_cast<QHttpServerResponder::StatusCode>(response.status));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
        socket->disconnectFromHost();
    }

    const core::Ref<protocol::Host>& host;
};

} // namespace

class SocketServer::Listener final : public QTcpServer {
public:
    Listener(const QHostAddress& address, quint16 port) {
        setListenBacklogSize(ListenBacklog);
        if (!listen(address, port))
            throw ServiceFailure(
                QString("Cannot listen on %1:%2: %3.").arg(address.toString()).arg(port).arg(errorString()));
        webSockets.setMaxPendingConnections(ListenBacklog);
        connect(&webSockets, &QWebSocketServer::newConnection, this, [this] { AcceptLinks(); });
        // The HTTP server takes whatever Route adds as pending. Binding would also make it this object's
        // owner.
        http.bind(this);
        setParent(nullptr);
        // Qt keeps the first error that its listening socket meets, so that once no connection was waiting it
        // reads a lack of descriptors as that, and tries again at once, for as long as the connection waits.
        // This server takes its connections itself, through a descriptor of its own for the same socket,
        // which a dispatcher watches apart from the one that Qt keeps switched off.
        pauseAccepting();
        accepting = fcntl(int(socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (accepting < 0)
            throw ServiceFailure("Cannot accept connections: no file descriptor is free.");
        waiting.emplace(accepting, QSocketNotifier::Read);
        QObject::connect(&*waiting, &QSocketNotifier::activated, this, [this] { AcceptWaiting(); });
    }

    ~Listener() override {
        // The dispatcher lets go of a descriptor before it closes.
        waiting.reset();
        ::close(accepting);
    }

    core::Ref<protocol::Host> host;

    // Qt takes connections again, itself, once one is taken off its list.
    QTcpSocket* nextPendingConnection() override {
        QTcpSocket* next = QTcpServer::nextPendingConnection();
        pauseAccepting();
        return next;
    }

private:
    void AcceptWaiting() {
        for (;;) {
            if (const int descriptor = accept4(accepting, nullptr, nullptr, SOCK_CLOEXEC); descriptor >= 0) {
                incomingConnection(descriptor);
                continue;
            }
            switch (errno) {
            case EINTR:
            case ECONNABORTED: continue;
            // All that waited has been taken.
            case EAGAIN: failing = false; return;
            // Out of descriptors or memory, above all, when trying again at once would fail again at once.
            default: return TryAgainLater();
            }
        }
    }

    void TryAgainLater() {
        waiting->setEnabled(false);
        if (!std::exchange(failing, true))
            core::LogError().nospace()
                << "Cannot accept connections (" << std::strerror(errno) << "): trying again shortly";
        core::Clock::Current().After(AcceptRetrySeconds, &retry, [this] { waiting->setEnabled(true); });
    }

    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto* deadline = new Deadline(socket, IdleLimitSeconds);
        connect(socket, &QTcpSocket::disconnected, deadline, [socket] { socket->deleteLater(); });
        connect(socket, &QTcpSocket::readyRead, deadline,
                [this, socket, deadline] { Route(socket, deadline); });
    }

    void Route(QTcpSocket* socket, Deadline* deadline) {
        const QByteArray start = socket->peek(GameRequestLine.size());
        if (start.size() < GameRequestLine.size())
            return;
        disconnect(socket, &QTcpSocket::readyRead, deadline, nullptr);
        if (start == GameRequestLine) {
            // The WebSocket reads the rest of the handshake; its link takes over the watch once it stands.
            deadline->Extend(protocol::UnfinishedLimitSeconds);
            const FarEnd farEnd{socket->peerAddress().toString(), socket->peerPort()};
            upgrading[farEnd] = {socket, deadline};
            connect(socket, &QObject::destroyed, this, [this, farEnd, socket] {
                if (const auto found = upgrading.find(farEnd);
                    found != upgrading.end() && found->second.socket == socket)
                    upgrading.erase(found);
            });
            socket->setParent(&webSockets);
            webSockets.handleConnection(socket);
            return;
        }
        connect(socket, &QTcpSocket::readyRead, deadline,
                [socket, deadline] { LimitRequest(socket, deadline); });
        // An answer on its way starts the wait for the next request.
        connect(socket, &QTcpSocket::bytesWritten, deadline,
                [deadline] { deadline->Extend(IdleLimitSeconds); });
        addPendingConnection(socket);
        // What was peeked at is still unread, and would not be announced a second time.
        QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
    }

    // Qt's HTTP server would take in a request of any size, and for as long as it trickles in: only its first
    // read sets the deadline.
    static void LimitRequest(QTcpSocket* socket, Deadline* deadline) {
        const qint64 before = socket->property(ReceivedProperty).toLongLong();
        const qint64 received = before + socket->bytesAvailable();
        socket->setProperty(ReceivedProperty, received);
        if (before == 0)
            deadline->Extend(IdleLimitSeconds);
        if (received > MaxRequestBytes)
            socket->abort();
    }

    void AcceptLinks() {
        while (QWebSocket* socket = webSockets.nextPendingConnection()) {
            socket->setMaxAllowedIncomingFrameSize(protocol::MaxFrameBytes);
            socket->setMaxAllowedIncomingMessageSize(protocol::MaxFrameBytes);
            QTcpSocket* carrier = nullptr;
            if (const auto found = upgrading.find({socket->peerAddress().toString(), socket->peerPort()});
                found != upgrading.end()) {
                const Upgrading upgraded = upgrading.extract(found).mapped();
                carrier = upgraded.socket;
                delete upgraded.deadline;
            }
            auto link = std::make_unique<protocol::SocketLink>(socket, carrier);
            if (host)
                host->Accept(std::move(link));
        }
    }

    // The connections being upgraded to WebSockets, by their far end, for their links to write to.
    using FarEnd = std::pair<QString, quint16>;
    struct Upgrading {
        QTcpSocket* socket;
        Deadline* deadline;
    };
    std::map<FarEnd, Upgrading> upgrading;

    // The listening socket's own descriptor for accepting, and its watch.
    int accepting = -1;
    std::optional<QSocketNotifier> waiting;
    // Whether accepting has failed since it last took all that waited, and the owner of the next try.
    bool failing = false;
    core::Trackable retry;
    QWebSocketServer webSockets{"zorvella", QWebSocketServer::NonSecureMode};
    HttpServer http{host};
};

SocketServer::SocketServer(const QHostAddress& address, quint16 port)
    : listener(std::make_unique<Listener>(address, port)) {}

SocketServer::~SocketServer() = default;

void SocketServer::Serve(protocol::Host* host) {
    listener->host = host;
}

QUrl SocketServer::Url() const {
    QUrl url("http:");
    url.setHost(listener->serverAddress().toString());
    url.setPort(listener->serverPort());
    return url;
}

} // namespace service
