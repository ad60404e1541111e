// zorvella-server: the local service by itself, for several apps to share.

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "protocol/socket/SocketLink.h"
#include "service/Service.h"
#include "service/socket/ReadinessDispatcher.h"
#include "service/socket/SocketServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <sys/signalfd.h>

namespace {

constexpr int UsageError = 2;

// Leaves the event loop on Ctrl+C or a termination request, so that the tables close in good order.
void QuitOnSignals(QCoreApplication& application) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    auto* notifier =
        new QSocketNotifier(signalfd(-1, &set, SFD_CLOEXEC), QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
}

// The rooms' timed steps run on ticks of this length: those of all the tables whose pauses end within one
// tick are served in one wake-up of the loop, and what they send leaves in one pass, which wakes the loop
// and the players' ends far less often than a wake-up for each. A pause lasts a few tenths of a second at
// the least, and a step that comes up to a tick late goes unseen. What a player sends is still answered at
// once.
constexpr double TickSeconds = 0.02;
// When thousands of tables share a tick, its steps give way to the players' messages every millisecond.
constexpr double LongestStepsSeconds = 0.001;

int Serve(const QString& dataFolder, const QHostAddress& address, quint16 port, service::ServiceMode mode) {
    try {
        const core::SystemClock clock(TickSeconds, LongestStepsSeconds);
        service::SocketServer server(address, port);
        service::Service service(dataFolder, mode);
        server.Serve(&service);
        std::cout << "Listening on " << qPrintable(server.Url().toString()) << std::endl;
        return QCoreApplication::exec();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setEventDispatcher(new service::ReadinessDispatcher);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(core::Version());
    QuitOnSignals(application);
    protocol::AllowManySockets();

    const QCommandLineOption data("data", "Keep the service's data in <folder>.", "folder");
    const QCommandLineOption listen("listen",
                                    "Listen on <host:port>; 0.0.0.0 opens the server to the network.",
                                    "host:port", QString("127.0.0.1:%1").arg(protocol::DefaultPort));
    const QCommandLineOption verbose("verbose", "Write the debug log.");
    const QCommandLineOption development(
        "development", "Development mode: also take what the developer tools send. Never for players.");
    QCommandLineParser parser;
    parser.setApplicationDescription("The Zorvella game service. Apps join it with: zorvella --server URL");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({data, listen, verbose, development});
    parser.process(application);
    core::SetLogEnabled(parser.isSet(verbose));

    const QUrl url("//" + parser.value(listen));
    const QHostAddress address =
        url.host() == "localhost" ? QHostAddress::LocalHost : QHostAddress(url.host());
    if (parser.value(data).isEmpty() || !url.isValid() || address.isNull()) {
        std::cerr << "Usage: zorvella-server --data DIR [--listen HOST:PORT], where HOST is an IP address\n";
        return UsageError;
    }
    return Serve(parser.value(data), address, url.port(protocol::DefaultPort),
                 parser.isSet(development) ? service::ServiceMode::development
                                           : service::ServiceMode::ordinary);
}
