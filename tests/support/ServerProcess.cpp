/*
 * Runs the server as a child process and lets tests wait for it in real time while Qt's event loop
 * keeps turning. Start reads the address from the server's first line of output and points one
 * shared transport at it, so players signed in earlier reach the new server after a restart.
 */
#include "support/ServerProcess.h"

#include "platform/net/SocketTransport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace support {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition, double limitSeconds) {
    const QDeadlineTimer deadline(qint64(limitSeconds * 1000));
    QTimer wakeUp;
    // The event loop below sleeps until something happens. This timer wakes it every 50 ms, so the
    // condition and the deadline are looked at even when nothing else does.
    wakeUp.start(50ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Destroyed at the end of each pass, and so after the events that may have closed a
        // socket.
        const SocketSweeper sweeper;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

SocketSweeper::~SocketSweeper() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ServerProcess::MovingTransport final : public protocol::Transport {
public:
    QUrl BaseUrl() const override { return target->BaseUrl(); }
    std::unique_ptr<protocol::Link> OpenLink() override { return target->OpenLink(); }
    void Fetch(const protocol::HttpRequest& request, const core::Trackable* owner,
               protocol::HttpCallback onDone) override {
        target->Fetch(request, owner, std::move(onDone));
    }

    // Empty until Start has read an address, so no link or request may be made before then.
    std::optional<platform::SocketTransport> target;
};

ServerProcess::ServerProcess() : transport(std::make_shared<MovingTransport>()) {}

void ServerProcess::Launch(QProcess& program, const QString& dataFolder, int port, const QStringList& more) {
    program.start(QCoreApplication::applicationDirPath() + "/zorvella-server",
                  QStringList{"--data", dataFolder, "--listen", QString("127.0.0.1:%1").arg(port)} + more);
}

void ServerProcess::Start() {
    Launch(process, folder.path(), 0, options);
    // An early exit ends the wait too, so a server that fails at once is reported without sitting
    // out the limit.
    WaitFor([this] { return process.canReadLine() || process.state() == QProcess::NotRunning; });
    if (!process.canReadLine())
        throw std::runtime_error("the server did not start: " + process.readAllStandardError().toStdString());
    // The address is the last word of the line: "a b c" gives "c". The trim takes off the line
    // break first.
    transport->target.emplace(QUrl(QString(process.readLine()).trimmed().section(' ', -1)));
}

void ServerProcess::Kill() {
    process.kill();
    // The process must have ended before the same QProcess can be started again.
    process.waitForFinished();
}

std::shared_ptr<protocol::Transport> ServerProcess::Transport() const {
    return transport;
}

std::unique_ptr<TestPlayer> ServerProcess::SignIn(const QString& name) {
    const Wait wait = [this](const auto& condition) {
        // The condition is asked once more at the end, to tell success from a server that went
        // down. The lambda holds this object, which therefore has to outlive the player.
        return WaitFor([&] { return condition() || !Running(); }) && condition();
    };
    return std::make_unique<TestPlayer>(transport, wait, name);
}

} // namespace support
