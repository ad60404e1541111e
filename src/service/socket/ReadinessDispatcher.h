#pragma once

// An event dispatcher for a thread that watches thousands of sockets. Qt's own asks the kernel about every
// socket each time it waits, which costs more than the server's own work once a few hundred players are
// connected; this one keeps them in one epoll set and hears only of those that are ready.

#include <QAbstractEventDispatcher>

#include <sys/epoll.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

namespace service {

class ReadinessDispatcher final : public QAbstractEventDispatcher {
public:
    ReadinessDispatcher();
    ~ReadinessDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    using Instant = std::chrono::steady_clock::time_point;

    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
        QSocketNotifier* exception = nullptr;
        // What the kernel was last told to watch for.
        std::uint32_t told = 0;
        bool pending = false;
    };

    struct Timer {
        qint64 interval = 0;
        Qt::TimerType type = Qt::CoarseTimer;
        QObject* object = nullptr;
        Instant due;
        bool firing = false;
    };

    static QSocketNotifier*& Slot(Watch& watch, int type);
    static std::uint32_t Wanted(const Watch& watch);
    void Rewatch(int descriptor, Watch& watch);
    bool WriteAtOnce();
    void TellKernel();
    void Schedule(int timerId, Timer& timer, Instant due);
    int WaitMilliseconds() const;
    void CatchUp(Instant& since);
    bool DeliverSocketEvents(int count);
    bool FireTimers();

    int poller = -1;
    int waker = -1;
    std::atomic_bool interrupted = false;
    // The thread that runs the loop: work that it posts for itself only has to keep the next wait short.
    std::atomic<std::thread::id> runner;
    bool postedHere = false;
    std::unordered_map<int, Watch> watches;
    // Sockets whose notifiers changed since the kernel was last told. A socket that writes turns its write
    // notifier on and, once the bytes are out, off again within one pass, so most of these need no call.
    std::vector<int> changed;
    std::unordered_map<int, Timer> timers;
    // The same by their objects, which Qt asks for each object that moves to another thread or goes.
    std::unordered_multimap<QObject*, int> timersOf;
    // The timers by when they are due next.
    std::set<std::pair<Instant, int>> queue;
    std::vector<epoll_event> ready;
};

} // namespace service
