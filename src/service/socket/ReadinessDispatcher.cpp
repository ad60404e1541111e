#include "service/socket/ReadinessDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace service {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int ReadyAtOnce = 256;
// How long a pass may go on handing out events before what they posted runs.
constexpr auto CatchUpAfter = std::chrono::milliseconds(1);

// A coarse timer may be up to a twentieth of its interval late, and a very coarse one up to a second. Moving
// the time due on to the next boundary that such a lateness allows lets timers that fall near each other fire
// in one wake-up: every connection has a pulse, and thousands of them would otherwise wake the loop one by
// one. Coarse boundaries are at most 50 ms apart, so that the pulses of thousands do not all land in one pass
// and hold up the play behind them.
std::chrono::steady_clock::time_point Aligned(std::chrono::steady_clock::time_point due, qint64 interval,
                                              Qt::TimerType type) {
    using std::chrono::milliseconds;
    qint64 step = 0;
    if (type == Qt::VeryCoarseTimer)
        step = 1000;
    else if (type == Qt::CoarseTimer)
        for (const qint64 boundary : {50, 20, 10, 5})
            if (boundary <= interval / 20) {
                step = boundary;
                break;
            }
    if (step == 0)
        return due;
    const auto whole = std::chrono::ceil<milliseconds>(due.time_since_epoch());
    const milliseconds rounded((whole.count() + step - 1) / step * step);
    return std::chrono::steady_clock::time_point(rounded);
}

std::runtime_error SystemFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

ReadinessDispatcher::ReadinessDispatcher()
    : poller(epoll_create1(EPOLL_CLOEXEC)), waker(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      ready(ReadyAtOnce) {
    if (poller < 0 || waker < 0)
        throw SystemFailure("cannot watch sockets");
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = waker;
    if (epoll_ctl(poller, EPOLL_CTL_ADD, waker, &event) != 0)
        throw SystemFailure("cannot watch sockets");
}

ReadinessDispatcher::~ReadinessDispatcher() {
    close(waker);
    close(poller);
}

QSocketNotifier*& ReadinessDispatcher::Slot(Watch& watch, int type) {
    switch (type) {
    case QSocketNotifier::Read: return watch.read;
    case QSocketNotifier::Write: return watch.write;
    default: return watch.exception;
    }
}

std::uint32_t ReadinessDispatcher::Wanted(const Watch& watch) {
    return (watch.read ? EPOLLIN : 0u) | (watch.write ? EPOLLOUT : 0u) | (watch.exception ? EPOLLPRI : 0u);
}

void ReadinessDispatcher::Rewatch(int descriptor, Watch& watch) {
    if (Wanted(watch) == 0) {
        // At once, for the socket is about to close and the kernel may give its number to a new one. One
        // closed before its notifiers went has already left the set.
        if (watch.told != 0)
            epoll_ctl(poller, EPOLL_CTL_DEL, descriptor, nullptr);
        watches.erase(descriptor);
        return;
    }
    if (!std::exchange(watch.pending, true))
        changed.push_back(descriptor);
}

// A connected socket that has something to write can almost always write it, so its write notifier is called
// at once, before the kernel is asked to watch for room: that would cost two calls and a wake-up for each
// write that Qt leaves to its notifier, such as the answer to a ping. Only a socket that is still left with
// bytes to write is watched. True when a notifier ran, and may have given the loop more to do.
bool ReadinessDispatcher::WriteAtOnce() {
    std::vector<std::pair<int, QSocketNotifier*>> due;
    for (const int descriptor : changed) {
        const auto found = watches.find(descriptor);
        // A socket that the kernel watches for reading is connected; one that is connecting learns of its
        // connection through the write notifier, and only the kernel can say when.
        if (found != watches.end() && found->second.pending && found->second.write &&
            (found->second.told & EPOLLIN) && !(found->second.told & EPOLLOUT))
            due.emplace_back(descriptor, found->second.write);
    }
    for (const auto& [descriptor, notifier] : due) {
        const auto found = watches.find(descriptor);
        if (found == watches.end() || found->second.write != notifier)
            continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
    }
    return !due.empty();
}

void ReadinessDispatcher::TellKernel() {
    for (const int descriptor : std::exchange(changed, {})) {
        const auto found = watches.find(descriptor);
        if (found == watches.end() || !std::exchange(found->second.pending, false))
            continue;
        Watch& watch = found->second;
        epoll_event event{};
        event.data.fd = descriptor;
        event.events = Wanted(watch);
        if (event.events == watch.told)
            continue;
        const bool known = watch.told != 0;
        watch.told = event.events;
        // The set forgets a closed socket by itself, and the kernel may give its number to a new one.
        if (epoll_ctl(poller, known ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, descriptor, &event) != 0)
            epoll_ctl(poller, known ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, descriptor, &event);
    }
}

void ReadinessDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int descriptor = int(notifier->socket());
    Watch& watch = watches[descriptor];
    QSocketNotifier*& slot = Slot(watch, notifier->type());
    // Another notifier in the slot belonged to a socket that closed with it still on, so the kernel has
    // already forgotten this number.
    if (slot && slot != notifier)
        watch.told = 0;
    slot = notifier;
    Rewatch(descriptor, watch);
}

void ReadinessDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const auto found = watches.find(int(notifier->socket()));
    if (found == watches.end())
        return;
    QSocketNotifier*& slot = Slot(found->second, notifier->type());
    if (slot != notifier)
        return;
    slot = nullptr;
    Rewatch(found->first, found->second);
}

void ReadinessDispatcher::Schedule(int timerId, Timer& timer, Instant due) {
    due = Aligned(due, timer.interval, timer.type);
    // A timer that comes round again keeps its place's memory: thousands of pulses would otherwise each
    // free one and take another.
    auto place = queue.extract({timer.due, timerId});
    timer.due = due;
    if (place.empty())
        queue.insert({due, timerId});
    else {
        place.value() = {due, timerId};
        queue.insert(std::move(place));
    }
}

void ReadinessDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                        QObject* object) {
    unregisterTimer(timerId);
    Timer& timer = timers[timerId] = {interval, timerType, object};
    timersOf.emplace(object, timerId);
    Schedule(timerId, timer, Clock::now() + std::chrono::milliseconds(interval));
}

bool ReadinessDispatcher::unregisterTimer(int timerId) {
    const auto found = timers.find(timerId);
    if (found == timers.end())
        return false;
    queue.erase({found->second.due, timerId});
    const auto [first, last] = timersOf.equal_range(found->second.object);
    timersOf.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == timerId; }));
    timers.erase(found);
    return true;
}

bool ReadinessDispatcher::unregisterTimers(QObject* object) {
    const auto [first, last] = timersOf.equal_range(object);
    if (first == last)
        return false;
    for (auto entry = first; entry != last; ++entry) {
        const auto found = timers.find(entry->second);
        queue.erase({found->second.due, found->first});
        timers.erase(found);
    }
    timersOf.erase(first, last);
    return true;
}

QList<QAbstractEventDispatcher::TimerInfo> ReadinessDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> list;
    const auto [first, last] = timersOf.equal_range(object);
    for (auto entry = first; entry != last; ++entry) {
        const Timer& timer = timers.at(entry->second);
        list.append({entry->second, int(timer.interval), timer.type});
    }
    return list;
}

int ReadinessDispatcher::remainingTime(int timerId) {
    const auto found = timers.find(timerId);
    if (found == timers.end())
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(found->second.due - Clock::now());
    return int(std::max<qint64>(0, left.count()));
}

void ReadinessDispatcher::wakeUp() {
    if (std::this_thread::get_id() == runner.load(std::memory_order_relaxed)) {
        postedHere = true;
        return;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(waker, &one, sizeof one);
}

void ReadinessDispatcher::interrupt() {
    interrupted = true;
    wakeUp();
}

int ReadinessDispatcher::WaitMilliseconds() const {
    if (queue.empty())
        return -1;
    // Rounded up, or the loop would spin through the last part of a millisecond.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(queue.begin()->first - Clock::now());
    return int(std::clamp<qint64>(left.count(), 0, std::numeric_limits<int>::max()));
}

// What the events of a pass post, the writes of what they sent above all, runs once the pass has been busy
// for a while, not only when it ends: when thousands of players are ready at once, those served first would
// otherwise hear nothing until the last had been served too. A member still hears all that one event sent
// them in one write.
void ReadinessDispatcher::CatchUp(Instant& since) {
    if (!postedHere)
        return;
    if (const Instant now = Clock::now(); now - since < CatchUpAfter)
        return;
    postedHere = false;
    QCoreApplication::sendPostedEvents();
    since = Clock::now();
}

bool ReadinessDispatcher::DeliverSocketEvents(int count) {
    struct Due {
        int descriptor;
        QSocketNotifier* notifier;
        // Not read from the notifier, which an earlier event may have deleted.
        int type;
    };
    std::vector<Due> due;
    for (const epoll_event& event : std::span(ready).first(count)) {
        if (event.data.fd == waker) {
            std::uint64_t value = 0;
            [[maybe_unused]] const auto read = ::read(waker, &value, sizeof value);
            continue;
        }
        const auto found = watches.find(event.data.fd);
        if (found == watches.end())
            continue;
        const Watch& watch = found->second;
        if (watch.read && (event.events & (EPOLLIN | EPOLLHUP | EPOLLERR)))
            due.push_back({event.data.fd, watch.read, QSocketNotifier::Read});
        if (watch.write && (event.events & (EPOLLOUT | EPOLLERR)))
            due.push_back({event.data.fd, watch.write, QSocketNotifier::Write});
        if (watch.exception && (event.events & EPOLLPRI))
            due.push_back({event.data.fd, watch.exception, QSocketNotifier::Exception});
    }
    Instant since = Clock::now();
    for (const auto& [descriptor, notifier, type] : due) {
        // An earlier notice may have closed this socket or disabled its notifier.
        const auto found = watches.find(descriptor);
        if (found == watches.end() || Slot(found->second, type) != notifier)
            continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
        CatchUp(since);
    }
    return !due.empty();
}

bool ReadinessDispatcher::FireTimers() {
    const Instant now = Clock::now();
    std::vector<int> due;
    for (auto next = queue.begin(); next != queue.end() && next->first <= now; ++next)
        due.push_back(next->second);
    for (const int id : due) {
        Timer& timer = timers.at(id);
        const std::chrono::milliseconds interval(timer.interval);
        Schedule(id, timer, timer.due + interval > now ? timer.due + interval : now + interval);
    }
    // A timer whose event is still running, in a loop that it started, misses this turn.
    std::erase_if(due, [this](int id) { return timers.at(id).firing; });
    Instant since = Clock::now();
    for (const int id : due) {
        CatchUp(since);
        auto found = timers.find(id);
        if (found == timers.end())
            continue;
        found->second.firing = true;
        QObject* object = found->second.object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        // The timer may have been stopped, and its id given to another, while its event ran.
        found = timers.find(id);
        if (found != timers.end())
            found->second.firing = false;
    }
    return !due.empty();
}

bool ReadinessDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    runner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    interrupted = false;
    emit awake();
    postedHere = false;
    QCoreApplication::sendPostedEvents();
    if (interrupted)
        return false;

    const bool wrote = !flags.testFlag(QEventLoop::ExcludeSocketNotifiers) && WriteAtOnce();
    // What was posted while the posted events or the writes ran waits for the next pass, which must come at
    // once. The watches that they changed are told below, and their timers are in the queue.
    const bool mayWait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !postedHere;
    int wait = mayWait ? WaitMilliseconds() : 0;
    if (wait != 0) {
        emit aboutToBlock();
        if (postedHere)
            wait = 0;
    }
    TellKernel();
    int count = epoll_wait(poller, ready.data(), int(ready.size()), wait);
    if (wait != 0)
        emit awake();
    if (count < 0)
        count = 0;
    if (interrupted)
        return false;

    bool delivered = false;
    if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers))
        delivered = DeliverSocketEvents(count);
    else
        for (const epoll_event& event : std::span(ready).first(count))
            if (event.data.fd == waker) {
                std::uint64_t value = 0;
                [[maybe_unused]] const auto read = ::read(waker, &value, sizeof value);
            }
    if (!flags.testFlag(QEventLoop::X11ExcludeTimers))
        delivered = FireTimers() || delivered;
    return delivered || wrote;
}

} // namespace service
