#include "service/socket/ReadinessDispatcher.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>

#include <set>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Runs work in a thread of its own with the dispatcher, and gives it five seconds to leave its loop.
void RunWithDispatcher(const std::function<void(QEventLoop&)>& work) {
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop loop;
        QTimer::singleShot(5s, &loop, [&] {
            ADD_FAILURE() << "the loop did not end";
            loop.quit();
        });
        work(loop);
        loop.exec();
    }));
    thread->setEventDispatcher(new service::ReadinessDispatcher);
    thread->start();
    ASSERT_TRUE(thread->wait(10s));
}

TEST(ReadinessDispatcher, FiresTimersInTheirOrderAndStopsThemWhenAsked) {
    std::vector<QString> fired;
    RunWithDispatcher([&](QEventLoop& loop) {
        auto* repeating = new QTimer(&loop);
        repeating->callOnTimeout([&, repeating] {
            fired.push_back("repeat");
            if (std::ranges::count(fired, "repeat") == 3)
                repeating->stop();
        });
        repeating->start(10ms);
        QTimer::singleShot(200ms, &loop, [&] { fired.push_back("late"); });
        QTimer::singleShot(5ms, &loop, [&] { fired.push_back("early"); });
        QTimer::singleShot(0ms, &loop, [&] { fired.push_back("now"); });
        QTimer::singleShot(250ms, &loop, [&] { loop.quit(); });
        // A timer stopped before it is due never fires.
        auto* stopped = new QTimer(&loop);
        stopped->callOnTimeout([&] { fired.push_back("stopped"); });
        stopped->start(20ms);
        QTimer::singleShot(1ms, stopped, &QTimer::stop);
    });
    EXPECT_THAT(fired, ElementsAre("now", "early", "repeat", "repeat", "repeat", "late"));
}

TEST(ReadinessDispatcher, CarriesBytesBothWaysAndHearsTheFarEndClose) {
    QByteArray heardByServer, heardByClient;
    bool closed = false;
    RunWithDispatcher([&](QEventLoop& loop) {
        auto* server = new QTcpServer(&loop);
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost));
        QObject::connect(server, &QTcpServer::newConnection, &loop, [&, server] {
            QTcpSocket* accepted = server->nextPendingConnection();
            QObject::connect(accepted, &QTcpSocket::readyRead, &loop, [&, accepted] {
                heardByServer += accepted->readAll();
                if (heardByServer.endsWith('.')) {
                    // More than one write buffer's worth, so that the socket waits to be writable.
                    accepted->write(QByteArray(1 << 20, 'x') + '.');
                    accepted->disconnectFromHost();
                }
            });
        });
        auto* client = new QTcpSocket(&loop);
        QObject::connect(client, &QTcpSocket::connected, &loop, [client] { client->write("hello."); });
        QObject::connect(client, &QTcpSocket::readyRead, &loop,
                         [&, client] { heardByClient += client->readAll(); });
        QObject::connect(client, &QTcpSocket::disconnected, &loop, [&] {
            closed = true;
            loop.quit();
        });
        client->connectToHost(QHostAddress::LocalHost, server->serverPort());
    });
    EXPECT_EQ(heardByServer, "hello.");
    EXPECT_EQ(heardByClient.size(), (1 << 20) + 1);
    EXPECT_TRUE(closed);
}

TEST(ReadinessDispatcher, WatchesANewSocketThatTakesTheNumberOfOneClosedInTheSamePass) {
    QByteArray heard;
    RunWithDispatcher([&](QEventLoop& loop) {
        auto* server = new QTcpServer(&loop);
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost));
        QObject::connect(server, &QTcpServer::newConnection, &loop, [&, server] {
            while (QTcpSocket* accepted = server->nextPendingConnection())
                accepted->write("second");
        });
        auto* first = new QTcpSocket(&loop);
        QObject::connect(first, &QTcpSocket::connected, &loop, [&, server, first] {
            const qintptr number = first->socketDescriptor();
            // Written, so that its notifiers change within the pass, then closed.
            first->write("first");
            first->abort();
            // Connected at once, so that the new socket is watched before the loop waits again.
            const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(server->serverPort());
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ASSERT_EQ(::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            EXPECT_EQ(descriptor, number);
            auto* second = new QTcpSocket(&loop);
            second->setSocketDescriptor(descriptor);
            QObject::connect(second, &QTcpSocket::readyRead, &loop, [&, second] {
                heard += second->readAll();
                if (heard == "second")
                    loop.quit();
            });
        });
        first->connectToHost(QHostAddress::LocalHost, server->serverPort());
    });
    EXPECT_EQ(heard, "second");
}

// Qt asks for one object's timers when it moves to another thread and drops them all when it goes, so
// each object's must be told apart from everybody else's.
TEST(ReadinessDispatcher, KeepsEachObjectsTimersApart) {
    service::ReadinessDispatcher dispatcher;
    QObject first, second;
    const auto ids = [&](QObject* object) {
        std::vector<int> found;
        for (const auto& timer : dispatcher.registeredTimers(object))
            found.push_back(timer.timerId);
        std::ranges::sort(found);
        return found;
    };
    dispatcher.registerTimer(1, 10, Qt::CoarseTimer, &first);
    dispatcher.registerTimer(2, 20, Qt::PreciseTimer, &first);
    dispatcher.registerTimer(3, 30, Qt::CoarseTimer, &second);
    // An id registered again belongs to its new object alone.
    dispatcher.registerTimer(2, 25, Qt::CoarseTimer, &second);
    EXPECT_THAT(ids(&first), ElementsAre(1));
    EXPECT_THAT(ids(&second), ElementsAre(2, 3));
    EXPECT_EQ(dispatcher.registeredTimers(&second).front().interval, 25);

    EXPECT_TRUE(dispatcher.unregisterTimers(&second));
    EXPECT_FALSE(dispatcher.unregisterTimers(&second));
    EXPECT_THAT(ids(&second), ElementsAre());
    EXPECT_EQ(dispatcher.remainingTime(3), -1);
    EXPECT_GE(dispatcher.remainingTime(1), 0);

    EXPECT_TRUE(dispatcher.unregisterTimer(1));
    EXPECT_FALSE(dispatcher.unregisterTimer(1));
    EXPECT_THAT(ids(&first), ElementsAre());
}

// Coarse timers started a few milliseconds apart are due on one boundary, and fire together, never before
// they are due nor set later than Qt allows them to be; a precise one keeps its own time. What is checked is
// the time that each is set for, bracketed by readings of the clock on either side, and the passes that fire
// them: a busy machine may only make every timer late alike, and widen the brackets.
TEST(ReadinessDispatcher, LetsCoarseTimersNearEachOtherFireInOneWakeUp) {
    constexpr int Count = 20;
    static constexpr qint64 IntervalMs = 1000;
    using std::chrono::milliseconds;
    // The coarse boundary on which a timer of this interval started at that moment is due, as the dispatcher
    // sets it.
    const auto boundary = [](std::chrono::steady_clock::time_point start) {
        constexpr qint64 Step = IntervalMs / 20;
        const auto whole =
            std::chrono::ceil<milliseconds>(start.time_since_epoch() + milliseconds(IntervalMs));
        return (whole.count() + Step - 1) / Step;
    };
    // When a timer is due, in milliseconds of the clock, at least and at most.
    struct Span {
        qint64 earliest = -1, latest = -1;
    };
    const auto setFor = [](const QElapsedTimer& clock, const QTimer& timer) {
        const qint64 before = clock.elapsed();
        const qint64 left = timer.remainingTime();
        return Span{before + left - 1, clock.elapsed() + left + 1};
    };
    struct Fired {
        Span started, due;
        qint64 at = -1;
        int pass = -1;
    };
    std::vector<Fired> coarse(Count);
    Fired precise;
    // Each start's boundary, or those that passed while it ran.
    std::set<qint64> boundaries;
    RunWithDispatcher([&](QEventLoop& loop) {
        auto* passes = new int(0);
        QObject::connect(QThread::currentThread()->eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock,
                         &loop, [passes] { ++*passes; });
        auto* clock = new QElapsedTimer;
        clock->start();
        const auto start = [&](Fired& fired, Qt::TimerType type, qint64 interval) {
            auto* timer = new QTimer(&loop);
            timer->setSingleShot(true);
            timer->setTimerType(type);
            timer->callOnTimeout([&fired, clock, passes] {
                fired.at = clock->elapsed();
                fired.pass = *passes;
            });
            const auto first = boundary(std::chrono::steady_clock::now());
            fired.started.earliest = clock->elapsed();
            timer->start(int(interval));
            fired.started.latest = clock->elapsed() + 1;
            for (auto passed = first; passed <= boundary(std::chrono::steady_clock::now()); ++passed)
                if (type == Qt::CoarseTimer)
                    boundaries.insert(passed);
            fired.due = setFor(*clock, *timer);
        };
        for (Fired& fired : coarse) {
            start(fired, Qt::CoarseTimer, IntervalMs);
            QThread::msleep(1);
        }
        start(precise, Qt::PreciseTimer, 300);
        QTimer::singleShot(1500, &loop, [&loop, passes, clock] {
            delete passes;
            delete clock;
            loop.quit();
        });
    });
    std::set<int> passes;
    for (const Fired& fired : coarse) {
        EXPECT_GE(fired.at, fired.started.earliest + IntervalMs);
        EXPECT_GE(fired.due.latest, fired.started.earliest + IntervalMs);
        // A twentieth of the interval.
        EXPECT_LE(fired.due.earliest, fired.started.latest + IntervalMs + IntervalMs / 20);
        passes.insert(fired.pass);
    }
    EXPECT_LE(passes.size(), boundaries.size());
    EXPECT_LT(boundaries.size(), std::size_t(Count)) << "the timers were started too far apart to share";
    EXPECT_GE(precise.at, precise.started.earliest + 300);
    EXPECT_LE(precise.due.earliest, precise.started.latest + 300);
}

// A pass that has been busy for a while runs what its events posted before it hands out the rest: the writes
// of what the first players served were sent, and the deletion of whatever those events let go.
TEST(ReadinessDispatcher, RunsWhatABusyPassPostedBeforeItsOtherEvents) {
    std::vector<QString> heard;
    const std::array descriptors{eventfd(1, EFD_NONBLOCK), eventfd(1, EFD_NONBLOCK)};
    std::array<QPointer<QSocketNotifier>, 2> notifiers;
    RunWithDispatcher([&](QEventLoop& loop) {
        for (std::size_t index = 0; index < notifiers.size(); ++index) {
            notifiers[index] = new QSocketNotifier(descriptors[index], QSocketNotifier::Read, &loop);
            QObject::connect(notifiers[index], &QSocketNotifier::activated, &loop, [&, index] {
                heard.push_back("ready");
                notifiers[index]->setEnabled(false);
                QMetaObject::invokeMethod(
                    &loop, [&] { heard.push_back("posted"); }, Qt::QueuedConnection);
                notifiers[1 - index]->deleteLater();
                QElapsedTimer busy;
                busy.start();
                while (busy.elapsed() < 5) {
                }
            });
        }
        QTimer::singleShot(50ms, &loop, &QEventLoop::quit);
    });
    for (const int descriptor : descriptors)
        close(descriptor);
    EXPECT_THAT(heard, ElementsAre("ready", "posted"));
}

TEST(ReadinessDispatcher, WakesForWorkPostedFromAnotherThread) {
    std::atomic<QObject*> receiver = nullptr;
    std::atomic_bool done = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop loop;
        receiver = &loop;
        loop.exec();
    }));
    thread->setEventDispatcher(new service::ReadinessDispatcher);
    thread->start();
    while (!receiver)
        QThread::msleep(1);
    // The thread waits with no timer at all, so only the posted call can wake it.
    QThread::msleep(20);
    QMetaObject::invokeMethod(receiver.load(), [&] { done = true; });
    QThread::msleep(20);
    QMetaObject::invokeMethod(receiver.load(), [&] { static_cast<QEventLoop*>(receiver.load())->quit(); });
    ASSERT_TRUE(thread->wait(5s));
    EXPECT_TRUE(done);
}

} // namespace
