#include "core/Log.h"
#include "platform/net/SocketTransport.h"
#include "protocol/Wire.h"
#include "service/socket/SocketServer.h"
#include "support/ServerProcess.h"
#include "support/TestService.h"
#include "support/WebSocketFrames.h"

#include "protocol/socket/SocketLink.h"
#include "protocol/tables/Common.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace service {
namespace {

using namespace protocol::literals;
using support::TestPlayer;
using support::WaitFor;

TestPlayer Connect(const QUrl& url, const QString& name, const QString& provider = "fb") {
    return {std::make_shared<platform::SocketTransport>(url),
            [](const auto& condition) { return WaitFor(condition); }, name, provider};
}

class Sockets : public testing::Test {
protected:
    Sockets() { server.Serve(&service); }

    support::SocketSweeper sweeper;
    core::SystemClock clock;
    SocketServer server{QHostAddress::LocalHost, 0};
    Service service;
};

TEST_F(Sockets, LetsTwoAppsChatAndSendChips) {
    TestPlayer ann = Connect(server.Url(), "Ann");
    TestPlayer bob = Connect(QString("ws://localhost:%1").arg(server.Url().port()), "Bob", "gp");
    const auto rewards = ann.JoinRewardRoom();
    EXPECT_TRUE(rewards->Next(protocol::rewards::Login).Bool("new"));
    rewards->Claim<protocol::rewards::ClaimFreeChips>();
    EXPECT_EQ(rewards->Claim<protocol::rewards::SendChips>("receiver"_f = bob.id, "amount"_f = 1e6),
              protocol::Build<protocol::rewards::ChipsSent>(true, "amount"_f = 1e6, "balance"_f = 4e6,
                                                            "receiver's balance"_f = 1e6));

    const auto first = ann.Join("lobbychat", "lobby");
    const auto second = bob.Join("lobbychat", "lobby");
    // What was sent just before leaving still arrives.
    second->Send<protocol::common::Say>("text"_f = "Terima kasih");
    second->connection->Disconnect();
    EXPECT_EQ(first->Next(protocol::common::Chat),
              protocol::Build<protocol::common::Chat>("name"_f = "Bob", "text"_f = "Terima kasih"));
    EXPECT_TRUE(WaitFor([&] { return first->All(protocol::common::Presence).size() == 3; }));

    const QString domain = bob.network.Config().GetString("domain");
    EXPECT_TRUE(bob.Fetch(protocol::HttpRequest::Post(domain + "messages/get")).body.contains("Welcome"));
    EXPECT_EQ(bob.Post("nowhere").status, 404);
    EXPECT_EQ(bob.Fetch({"DELETE", bob.network.AccountUrl() + "/player"}).status, 401);
}

TEST_F(Sockets, ClosesOnlyTheConnectionThatMisbehaves) {
    TestPlayer ann = Connect(server.Url(), "Ann");
    const auto seat = ann.Join("lobbychat", "lobby");
    for (const QByteArray& frame : {QByteArray("rubbish"), QByteArray(protocol::MaxFrameBytes + 1, 'x')}) {
        const auto link = platform::SocketTransport(server.Url()).OpenLink();
        bool closed = false;
        link->closed.Add(link.get(), [&] { closed = true; });
        link->Send(frame);
        EXPECT_TRUE(WaitFor([&] { return closed; })) << frame.size();
    }
    const QByteArray streams[] = {QByteArray(100, '\xff') + "\r\n\r\n",
                                  "GET /game HTTP/1.1\r\nHost: x\r\n\r\n",
                                  "POST /config HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n" +
                                      QByteArray(2 * protocol::MaxBodyBytes, 'x')};
    for (const QByteArray& stream : streams) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.Url().port());
        socket.write(stream);
        EXPECT_TRUE(WaitFor([&] { return socket.state() == QTcpSocket::UnconnectedState; }))
            << stream.left(9).toStdString();
    }
    EXPECT_EQ(
        seat->Ask<protocol::common::Say>(protocol::common::Chat, "text"_f = "still here").String("text"),
        "still here");
    EXPECT_TRUE(ann.Post("messages/get", {{"padding", QString(1'000'000, 'x')}}).Succeeded());
}

// The sockets of this process that the kernel ends once their peer has gone quiet: Qt's own requests ask for
// the probes alone.
int WatchedSockets() {
    int watched = 0;
    for (const QString& name :
         QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        unsigned timeout = 0;
        socklen_t size = sizeof timeout;
        if (getsockopt(name.toInt(), IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, &size) == 0 && timeout != 0)
            ++watched;
    }
    return watched;
}

// A peer that vanishes is found out at both ends, the app's as well as the server's.
TEST_F(Sockets, HasTheKernelWatchOverBothEndsOfALink) {
    TestPlayer ann = Connect(server.Url(), "Ann");
    const int before = WatchedSockets();
    const auto rewards = ann.JoinRewardRoom();
    rewards->Next(protocol::rewards::Login);
    EXPECT_EQ(WatchedSockets() - before, 2);
}

TEST_F(Sockets, EndsALinkThatIsStillConnectingWithoutAWarning) {
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << qPrintable(text); });
    QTcpServer silent;
    EXPECT_TRUE(silent.listen(QHostAddress::LocalHost));
    platform::SocketTransport transport(QString("ws://127.0.0.1:%1").arg(silent.serverPort()));
    // Once in the middle of the handshake, and once before the connection stands.
    auto link = transport.OpenLink();
    EXPECT_TRUE(WaitFor([&] { return silent.hasPendingConnections(); }));
    link = transport.OpenLink();
    link.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(previous);
}

// A host that sends every frame it was given but the last to each link that arrives, in one go, and the last
// one in the next pass, after which it closes the link.
class Sender final : public protocol::Host {
public:
    explicit Sender(std::vector<QByteArray> frames) : frames(std::move(frames)) {}

    void Accept(std::unique_ptr<protocol::Link> accepted) override {
        link = std::move(accepted);
        for (std::size_t index = 0; index + 1 < frames.size(); ++index)
            link->Send(frames[index]);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                link->Send(frames.back());
                link.reset();
            },
            Qt::QueuedConnection);
    }
    protocol::HttpResponse Handle(const protocol::HttpRequest&) override { return {404}; }

private:
    std::vector<QByteArray> frames;
    std::unique_ptr<protocol::Link> link;
};

// Small frames and frames beyond what one WebSocket frame carries, and more in one pass than the kernel
// takes at once: all arrive whole, in order, before the link closes.
TEST(SocketServer, DeliversWhatItSendsInOrderAndWholeBeforeItCloses) {
    support::SocketSweeper sweeper;
    const core::SystemClock clock;
    std::vector<QByteArray> frames{"a", QByteArray(200, 'b'), QByteArray(70'000, 'c'),
                                   QByteArray(600'000, 'd'), "e"};
    for (int index = 0; index < 1000; ++index)
        frames.push_back(QByteArray::number(index).leftJustified(4000, '.'));
    frames.push_back("last");
    Sender sender(frames);
    SocketServer server{QHostAddress::LocalHost, 0};
    server.Serve(&sender);

    const auto link = platform::SocketTransport(server.Url()).OpenLink();
    std::vector<QByteArray> heard;
    bool closed = false;
    link->received.Add(link.get(), [&](const QByteArray& frame) { heard.push_back(frame); });
    link->closed.Add(link.get(), [&] { closed = true; });
    ASSERT_TRUE(WaitFor([&] { return closed; }));
    ASSERT_EQ(heard.size(), frames.size());
    for (std::size_t index = 0; index < frames.size(); ++index)
        ASSERT_EQ(heard[index], frames[index]) << index;
}

// Frames of either side of the first longer length, where two more bytes give it, and of the next one, go
// both ways whole: the app's writer to the server's reader, and the server's writer to the app's reader.
TEST(SocketServer, EchoesFramesAtEveryLengthMark) {
    support::SocketSweeper sweeper;
    const core::SystemClock clock;
    struct Echo final : protocol::Host {
        void Accept(std::unique_ptr<protocol::Link> accepted) override {
            link = std::move(accepted);
            link->received.Add(this, [this](const QByteArray& frame) { link->Send(frame); });
        }
        protocol::HttpResponse Handle(const protocol::HttpRequest&) override { return {404}; }
        std::unique_ptr<protocol::Link> link;
    } echo;
    SocketServer server{QHostAddress::LocalHost, 0};
    server.Serve(&echo);

    const auto link = platform::SocketTransport(server.Url()).OpenLink();
    std::vector<QByteArray> sent, heard;
    link->received.Add(link.get(), [&](const QByteArray& frame) { heard.push_back(frame); });
    for (const int size : {0, 1, 125, 126, 127, 0xFFFF, 0x10000}) {
        sent.push_back(QByteArray(size, char('a' + sent.size())));
        link->Send(sent.back());
    }
    ASSERT_TRUE(WaitFor([&] { return heard.size() >= sent.size(); }));
    for (std::size_t index = 0; index < sent.size(); ++index)
        EXPECT_EQ(heard[index], sent[index]) << sent[index].size();
}

// A peer that speaks to the server by hand, as a hostile client would, through a plain socket.
class RawPeer {
public:
    // A receive buffer set small keeps the kernel from taking in much on the peer's behalf.
    explicit RawPeer(quint16 port, int receiveBuffer = 0) : descriptor(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0)
            setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        // Each write goes out as it is made, however small, rather than once the last is acknowledged.
        const int noDelay = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes the connection whether or not the server has taken it yet.
        EXPECT_EQ(::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { ::close(descriptor); }

    // What the kernel takes of these bytes now.
    qsizetype Write(QByteArrayView bytes) {
        return std::max<qsizetype>(::send(descriptor, bytes.data(), std::size_t(bytes.size()), MSG_NOSIGNAL),
                                   0);
    }
    bool WriteAll(QByteArrayView bytes) {
        return WaitFor([&] {
            bytes = bytes.sliced(Write(bytes));
            return bytes.isEmpty();
        });
    }
    static QByteArray RequestLine() { return "GET /game HTTP/1.1\r\n"; }
    bool Handshake() {
        return WriteAll(RequestLine() + "Host: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                        "Sec-WebSocket-Version: 13\r\n\r\n") &&
               WaitFor([&] { return Ended() || heard.contains("\r\n\r\n"); }) &&
               heard.startsWith("HTTP/1.1 101");
    }
    // Reads what has come; true once the server has ended the connection.
    bool Ended() {
        char bytes[4096];
        for (;;) {
            const ssize_t read = ::recv(descriptor, bytes, sizeof bytes, 0);
            if (read <= 0)
                return read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            heard.append(bytes, read);
        }
    }

    int Descriptor() const { return descriptor; }

    QByteArray heard;

private:
    int descriptor;
};

// A host that keeps every link that it is given, until the link closes.
class Keeper final : public protocol::Host {
public:
    void Accept(std::unique_ptr<protocol::Link> link) override {
        protocol::Link* accepted = link.get();
        accepted->received.Add(this, [this](const QByteArray&) { ++received; });
        accepted->closed.Add(this, [this, accepted] {
            std::erase_if(links, [accepted](const auto& kept) { return kept.get() == accepted; });
            ++closed;
        });
        links.push_back(std::move(link));
    }
    protocol::HttpResponse Handle(const protocol::HttpRequest&) override { return {404}; }

    std::vector<std::unique_ptr<protocol::Link>> links;
    int received = 0;
    int closed = 0;
};

// A server on stepped time, and what it serves.
class HostileSockets : public testing::Test {
protected:
    HostileSockets() { server.Serve(&keeper); }

    quint16 Port() const { return quint16(server.Url().port()); }
    // Lets the server answer whatever has come, in a few passes of the loop.
    static void Serve() {
        for (int pass = 0; pass < 10; ++pass) {
            const support::SocketSweeper sweeper;
            QCoreApplication::processEvents();
        }
    }

    support::SocketSweeper sweeper;
    core::SteppedClock clock;
    Keeper keeper;
    SocketServer server{QHostAddress::LocalHost, 0};
};

qint64 KernelLimit(const char* file) {
    QFile limits(QString("/proc/sys/net/ipv4/") + file);
    return limits.open(QIODevice::ReadOnly) ? limits.readAll().simplified().split(' ').value(2).toLongLong()
                                            : 0;
}

// Pongs are held to the same cap as every other frame that a link writes.
TEST_F(HostileSockets, LetsGoOfAPeerThatPingsAndNeverReads) {
    RawPeer peer(Port(), 4096);
    ASSERT_TRUE(peer.Handshake());
    ASSERT_TRUE(WaitFor([&] { return keeper.links.size() == 1; }));
    const QByteArray pings = support::MaskedFrame(protocol::frame::Ping, QByteArray(125, 'p')).repeated(500);
    // What the server may have taken in before it lets go: pongs up to the link's cap, and on the way what
    // the kernel buffers, for the pongs and for the pings still to be read.
    constexpr qint64 Cap = 8 * 1024 * 1024;
    const qint64 buffered = 2 * (KernelLimit("tcp_wmem") + KernelLimit("tcp_rmem"));
    qint64 sent = 0;
    QByteArrayView rest;
    EXPECT_TRUE(WaitFor([&] {
        for (int write = 0; write < 100 && sent <= Cap + buffered; ++write) {
            if (rest.isEmpty())
                rest = pings;
            const qsizetype taken = peer.Write(rest);
            if (taken == 0)
                break;
            sent += taken;
            rest = rest.sliced(taken);
        }
        return keeper.closed == 1 || sent > Cap + buffered;
    }));
    EXPECT_EQ(keeper.closed, 1) << sent;
}

// A peer that stops in its handshake or inside a frame, or that dribbles one out, is let go once it has
// been at it for long enough; one that idles between whole frames stays, however they arrived.
TEST_F(HostileSockets, LetsGoOfAPeerThatStallsMidway) {
    const QByteArray frame = support::MaskedFrame(protocol::frame::Binary, "stalled");
    QByteArrayList dribble;
    for (const char byte : frame.chopped(1))
        dribble << QByteArray(1, byte);
    // Each row's pieces are written in turn, spread over all but the last second of the limit.
    const std::pair<const char*, QByteArrayList> stalls[] = {
        {"after the request line", {RawPeer::RequestLine()}},
        {"inside the handshake", {RawPeer::RequestLine() + "Host: local"}},
        {"inside a frame's header", {frame.first(1)}},
        {"inside a frame", {frame.chopped(1)}},
        {"inside a second frame", {frame + frame.first(4)}},
        {"a byte at a time inside a frame", dribble},
    };
    for (const auto& [name, pieces] : stalls) {
        SCOPED_TRACE(name);
        RawPeer peer(Port());
        if (!pieces.front().startsWith("GET")) {
            ASSERT_TRUE(peer.Handshake());
        }
        for (const QByteArray& piece : pieces) {
            ASSERT_TRUE(peer.WriteAll(piece));
            Serve();
            clock.Advance((protocol::UnfinishedLimitSeconds - 1) / double(pieces.size()));
        }
        Serve();
        EXPECT_FALSE(peer.Ended());
        clock.Advance(1.5);
        EXPECT_TRUE(WaitFor([&] { return peer.Ended(); }));
    }

    RawPeer idle(Port());
    ASSERT_TRUE(idle.Handshake());
    ASSERT_TRUE(idle.WriteAll(frame.first(3)));
    Serve();
    const int received = keeper.received;
    ASSERT_TRUE(idle.WriteAll(frame.sliced(3)));
    EXPECT_TRUE(WaitFor([&] { return keeper.received == received + 1; }, 5));
    clock.Advance(10 * protocol::UnfinishedLimitSeconds);
    Serve();
    EXPECT_FALSE(idle.Ended());
    EXPECT_EQ(keeper.links.size(), 1u);
}

// An HTTP request is let go once a minute has passed since its first byte, however it trickles in; one that
// has been answered leaves the connection open for the next.
TEST_F(HostileSockets, LetsGoOfAnHttpRequestThatTricklesIn) {
    constexpr double Limit = 60;
    RawPeer peer(Port());
    ASSERT_TRUE(peer.WriteAll("GET /nothing HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    ASSERT_TRUE(WaitFor([&] { return peer.Ended() || peer.heard.contains("\r\n\r\n"); }));
    EXPECT_TRUE(peer.heard.startsWith("HTTP/1.1 404"));
    clock.Advance(Limit - 10);
    Serve();
    ASSERT_FALSE(peer.Ended());

    const QByteArray request = "GET /nothing HTTP/1.1\r\nHost: localhost\r\n";
    for (const char byte : request) {
        ASSERT_TRUE(peer.WriteAll(QByteArray(1, byte)));
        Serve();
        clock.Advance((Limit - 1) / double(request.size()));
    }
    Serve();
    EXPECT_FALSE(peer.Ended());
    clock.Advance(1.5);
    EXPECT_TRUE(WaitFor([&] { return peer.Ended(); }));
}

// Holds every descriptor that the process may open but those asked for, by lowering its limit, for as long
// as it lasts.
class DescriptorsInUse {
public:
    explicit DescriptorsInUse(int free) {
        getrlimit(RLIMIT_NOFILE, &before);
        rlimit lowered = before;
        lowered.rlim_cur = rlim_t(Highest() + 1 + free + FillersAtLeast);
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int filler; (filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            fillers.push_back(filler);
        for (int index = 0; index < free; ++index)
            Free();
    }
    DescriptorsInUse(const DescriptorsInUse&) = delete;
    DescriptorsInUse& operator=(const DescriptorsInUse&) = delete;
    ~DescriptorsInUse() {
        for (const int filler : fillers)
            ::close(filler);
        setrlimit(RLIMIT_NOFILE, &before);
    }

    void Free() {
        ::close(fillers.back());
        fillers.pop_back();
    }

private:
    static constexpr int FillersAtLeast = 4;

    static int Highest() {
        int highest = 0;
        for (const QString& name :
             QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            highest = std::max(highest, name.toInt());
        return highest;
    }

    rlimit before{};
    std::vector<int> fillers;
};

// With no descriptor free the server stops taking connections, rather than trying again at once for as long
// as one waits, says so once, and takes them again once a descriptor is free.
TEST_F(HostileSockets, WaitsForAFreeDescriptorWithoutSpinning) {
    static int said = 0;
    core::SetLogEnabled(true);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            said += text.contains("Cannot accept connections");
        });
    // Qt's own accepting went wrong only once it had met a moment when no connection waited.
    RawPeer first(Port());
    ASSERT_TRUE(first.Handshake());
    // The undefined-behaviour sanitizer looks at the type of an object the first time that a call is made on
    // one of that type, through a pipe, and with every descriptor in use it has none: the calls that the
    // server makes on a notifier and on the log once it cannot accept are made here first.
    QSocketNotifier(first.Descriptor(), QSocketNotifier::Read).setEnabled(false);
    QString ignored;
    QDebug(&ignored).nospace() << "text" << 1;
    std::optional<RawPeer> waiting;
    int wakeUps = 0;
    {
        DescriptorsInUse full(1);
        waiting.emplace(Port());
        const QObject counting;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counting,
                         [&] { ++wakeUps; });
        for (int tries = 0; tries < 3; ++tries) {
            WaitFor([] { return false; }, 0.1);
            clock.Advance(1);
        }
        // One for the connection, and two for the sanitizer's pipe.
        for (int freed = 0; freed < 3; ++freed)
            full.Free();
        clock.Advance(1);
        EXPECT_TRUE(waiting->Handshake());
    }
    // The loop wakes for the wait's own timer, twice a tenth of a second.
    EXPECT_LT(wakeUps, 30);
    EXPECT_EQ(said, 1);
    EXPECT_EQ(keeper.links.size(), 2u);
    qInstallMessageHandler(previous);
    core::SetLogEnabled(false);
}

} // namespace
} // namespace service
