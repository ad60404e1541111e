#include "platform/net/SocketTransport.h"
#include "protocol/Wire.h"
#include "service/socket/SocketServer.h"
#include "support/ServerProcess.h"
#include "support/TestService.h"

#include "protocol/tables/Common.h"
#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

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

} // namespace
} // namespace service
