#include "platform/net/SocketTransport.h"
#include "protocol/Wire.h"
#include "service/socket/SocketServer.h"
#include "support/TestService.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace service {
namespace {

using support::TestPlayer;
using testing::HasSubstr;

constexpr int PatienceMilliseconds = 20'000;

bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

TestPlayer Connect(const QUrl& url, const QString& name, const QString& provider = "fb") {
    return {std::make_shared<platform::SocketTransport>(url), WaitFor, name, provider};
}

// Lets closed sockets be deleted, which a program's event loop does by itself.
struct SocketSweeper {
    ~SocketSweeper() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

class Sockets : public testing::Test {
protected:
    Sockets() { server.Serve(&service); }

    SocketSweeper sweeper;
    core::SystemClock clock;
    SocketServer server{QHostAddress::LocalHost, 0};
    Service service;
};

TEST_F(Sockets, LetsTwoAppsChatAndSendChips) {
    TestPlayer ann = Connect(server.Url(), "Ann");
    TestPlayer bob = Connect(QString("ws://localhost:%1").arg(server.Url().port()), "Bob", "gp");
    const auto rewards = ann.JoinRewardRoom();
    EXPECT_TRUE(rewards->Next("LOGIN").GetBool(1));
    rewards->Ask("FREECHIPS");
    EXPECT_EQ(rewards->Ask("SENDCHIPS", bob.id, 1e6), Message("SENDCHIPS", true, 1e6, 4e6, 1e6));

    const auto first = ann.Join("lobbychat", "lobby");
    const auto second = bob.Join("lobbychat", "lobby");
    // What was sent just before leaving still arrives.
    second->Send("cht", "Terima kasih");
    second->connection->Disconnect();
    EXPECT_EQ(first->Next("cht"), Message("cht", "Bob", "Terima kasih"));
    EXPECT_TRUE(WaitFor([&] { return first->All("usr").size() == 3; }));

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
    EXPECT_EQ(seat->Ask("cht", "still here").GetString(1), "still here");
    EXPECT_TRUE(ann.Post("messages/get", {{"padding", QString(1'000'000, 'x')}}).Succeeded());
}

class ServerProgram : public testing::Test {
protected:
    ~ServerProgram() override {
        process.kill();
        process.waitForFinished();
    }

    static void Launch(QProcess& program, const QString& data, int port) {
        program.start(QCoreApplication::applicationDirPath() + "/zorvella-server",
                      {"--data", data, "--listen", QString("127.0.0.1:%1").arg(port)});
    }

    QUrl Start(int port = 0) {
        Launch(process, folder.path(), port);
        process.waitForReadyRead(PatienceMilliseconds);
        return QString(process.readLine()).trimmed().section(' ', -1);
    }

    static std::string FailureOf(const QString& data, int port) {
        QProcess second;
        Launch(second, data, port);
        second.waitForFinished(PatienceMilliseconds);
        EXPECT_EQ(second.exitCode(), 1);
        return second.readAllStandardError().toStdString();
    }

    SocketSweeper sweeper;
    core::SystemClock clock;
    QTemporaryDir folder;
    QProcess process;
};

TEST_F(ServerProgram, SaysWhyItCannotStartAndStopsWhenAsked) {
    const QUrl url = Start();
    EXPECT_THAT(FailureOf(folder.filePath("other"), url.port()), HasSubstr("Cannot listen on 127.0.0.1:"));
    EXPECT_FALSE(QFile::exists(folder.filePath("other")));
    EXPECT_THAT(FailureOf(folder.path(), 0), HasSubstr("is in use"));

    TestPlayer ann = Connect(url, "Ann");
    const auto seat = ann.Join("lobbychat", "lobby");
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(PatienceMilliseconds));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
}

TEST_F(ServerProgram, KeepsAConfirmedCreditWhenKilledAndTakesItsAppsBack) {
    const QUrl url = Start();
    TestPlayer ann = Connect(url, "Ann");
    const auto rewards = ann.JoinRewardRoom();
    ASSERT_TRUE(rewards->Ask("FREECHIPS").GetBool(0));
    process.kill();
    process.waitForFinished();
    EXPECT_TRUE(WaitFor([&] { return !rewards->connection->Connected(); }));
    EXPECT_THAT([&] { ann.JoinRewardRoom(); }, testing::ThrowsMessage<std::runtime_error>("NetworkIssue"));
    EXPECT_TRUE(ann.Post("messages/get").IsConnectionError());

    Start(url.port());
    EXPECT_FALSE(ann.JoinRewardRoom()->Ask("FREECHIPS").GetBool(0));
    EXPECT_EQ(ann.Load("PlayerObjects", {ann.id}).at(0).GetDouble("Chips"), WelcomeChips);
}

} // namespace
} // namespace service
