#pragma once

// The real zorvella-server in a process of its own, on a free loopback port, with a data folder that lasts as
// long as this object. It runs on wall time.

#include "core/Clock.h"
#include "support/TestPlayer.h"

#include <QProcess>
#include <QTemporaryDir>

namespace support {

// Runs the event loop until the condition holds. The limit allows for a machine that is very busy.
bool WaitFor(const std::function<bool()>& condition, double limitSeconds = 60);

// Lets closed sockets be deleted, which a program's event loop does by itself.
struct SocketSweeper {
    ~SocketSweeper();
};

class ServerProcess {
public:
    ServerProcess();
    ~ServerProcess() { Kill(); }

    static void Launch(QProcess& program, const QString& dataFolder, int port, const QStringList& more = {});
    // Each start takes a new port. Throws std::runtime_error when the server does not come up.
    void Start();
    // With SIGKILL.
    void Kill();
    bool Running() const { return process.state() == QProcess::Running; }
    qint64 ProcessId() const { return process.processId(); }

    // Leads to wherever the server listens at the moment.
    std::shared_ptr<protocol::Transport> Transport() const;
    // The player's waits fail at once while the server is down.
    std::unique_ptr<TestPlayer> SignIn(const QString& name = "Ann");

    QTemporaryDir folder;
    QProcess process;
    // Given to the server at each start, such as --development.
    QStringList options;

private:
    class MovingTransport;

    SocketSweeper sweeper;
    core::SystemClock clock;
    std::shared_ptr<MovingTransport> transport;
};

} // namespace support
