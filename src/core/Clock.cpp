#include "core/Clock.h"

#include <QAbstractEventDispatcher>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace core {

namespace {
Clock* current = nullptr;
}

Clock::Clock() : previous(std::exchange(current, this)) {}

Clock::~Clock() {
    current = previous;
}

Clock& Clock::Current() {
    if (!current)
        throw std::logic_error("no clock has been made");
    return *current;
}

void Clock::After(double seconds, const Trackable* owner, std::function<void()> action) {
    const std::uint64_t order = given++;
    timers.push_back({Now() + std::max(0.0, seconds), order, owner->Token(), std::move(action)});
    std::ranges::push_heap(timers, RunsLater);
    if (timers.front().order == order)
        OnScheduleChanged();
}

std::optional<double> Clock::NextDue() {
    // An action whose owner has gone goes as it comes to the top, so that nothing waits or wakes for it.
    while (!timers.empty() && !timers.front().owner.Alive()) {
        std::ranges::pop_heap(timers, RunsLater);
        timers.pop_back();
    }
    if (timers.empty())
        return std::nullopt;
    return timers.front().due;
}

void Clock::RunNext() {
    std::ranges::pop_heap(timers, RunsLater);
    const Timer timer = std::move(timers.back());
    timers.pop_back();
    if (timer.owner.Alive())
        timer.action();
}

SystemClock::SystemClock(double tickSeconds, double longestRunSeconds)
    : tick(tickSeconds), longestRun(longestRunSeconds) {
    elapsed.start();
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.callOnTimeout([this] { RunDue(); });
    // The loop is awake anyway: what is due by the time it would wait again runs then, with no wake-up of
    // its own, after what woke the loop has been answered.
    if (tick > 0)
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
            QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &wakeUp,
                             [this] { RunDueOnWaking(); });
}

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::nanoseconds(elapsed.nsecsElapsed())).count();
}

QDateTime SystemClock::UtcNow() const {
    return QDateTime::currentDateTimeUtc();
}

void SystemClock::OnScheduleChanged() {
    Arm(false);
}

void SystemClock::Arm(bool mayPutOff) {
    // Restarting the timer costs more than an early wake-up that finds nothing due, so it is moved only
    // when something falls due before the time it is already set for, or when what it was set for has
    // run while the loop was awake for something else.
    constexpr double LongestSleepSeconds = 3600;
    const auto due = NextDue();
    if (!due) {
        if (mayPutOff)
            wakeUp.stop();
        return;
    }
    const double now = Now();
    // What is posted to run at once never waits for a boundary.
    const double wanted = tick > 0 && *due > now ? std::ceil(*due / tick) * tick : *due;
    // Within a microsecond: set for the same tick.
    constexpr double SameTimeSeconds = 1e-6;
    if (wakeUp.isActive() && armedFor <= wanted && !(mayPutOff && armedFor < wanted - SameTimeSeconds))
        return;
    const double sleep = std::clamp(wanted - now, 0.0, LongestSleepSeconds);
    wakeUp.start(static_cast<int>(std::ceil(sleep * 1000)));
    armedFor = now + sleep;
}

void SystemClock::RunDue(bool mayPutOff) {
    // What is posted from here waits for the next turn, so that input and sockets are never starved.
    const double now = Now();
    // Read after each action only where the run has a limit.
    const bool limited = std::isfinite(longestRun);
    const double stop = now + longestRun;
    for (auto due = NextDue(); due && *due <= now; due = NextDue()) {
        RunNext();
        // What is still due then arms the wake-up for at once, behind what the loop has waiting.
        if (limited && Now() > stop)
            break;
    }
    Arm(mayPutOff);
}

void SystemClock::RunDueOnWaking() {
    // Not when the wake-up is about to fire anyway.
    if (!wakeUp.isActive())
        return;
    const double now = Now();
    if (now >= armedFor)
        return;
    // What the wake-up was set for has run, or has gone with its owner.
    if (const auto due = NextDue(); due && *due <= now)
        RunDue(true);
    else
        Arm(true);
}

SteppedClock::SteppedClock(QDateTime start) : start(std::move(start)) {}

QDateTime SteppedClock::UtcNow() const {
    return start.addMSecs(std::llround(now * 1000));
}

bool SteppedClock::RunNextBefore(double end) {
    const auto due = NextDue();
    if (!due || *due > end) {
        now = std::max(now, end);
        return false;
    }
    now = std::max(now, *due);
    RunNext();
    return true;
}

void SteppedClock::Advance(double seconds) {
    const double end = now + seconds;
    while (RunNextBefore(end)) {
    }
}

bool SteppedClock::AdvanceUntil(const std::function<bool()>& condition, double limit) {
    const double end = now + limit;
    while (!condition())
        if (!RunNextBefore(end))
            return condition();
    return true;
}

} // namespace core
