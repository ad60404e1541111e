#pragma once

// The one source of time. Frames, routines, tweens, dates and the in-process service's timers all hang
// on the current clock, so a test that steps it plays minutes in milliseconds.

#include "core/Lifetime.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace core {

// A clock is the current one from its construction to its destruction.
class Clock {
public:
    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    static Clock& Current();

    // Seconds since the clock was made; never goes back.
    virtual double Now() const = 0;
    virtual QDateTime UtcNow() const = 0;

    // Runs an action later, unless its owner has gone by then. Actions that fall due together run in the
    // order in which they were given.
    void After(double seconds, const Trackable* owner, std::function<void()> action);
    void Post(const Trackable* owner, std::function<void()> action) { After(0, owner, std::move(action)); }

protected:
    // Drops the actions at the top whose owners have gone.
    std::optional<double> NextDue();
    void RunNext();

private:
    struct Timer {
        double due;
        // Of those due together, the one given first runs first.
        std::uint64_t order;
        LifeToken owner;
        std::function<void()> action;
    };
    // For a heap with the first due on top.
    static bool RunsLater(const Timer& one, const Timer& other) {
        return one.due != other.due ? one.due > other.due : one.order > other.order;
    }

    virtual void OnScheduleChanged() {}

    // A heap: thousands of tables keep a timer or two each, and a heap takes and gives them in one block
    // of memory, where a tree would allocate and rebalance for each.
    std::vector<Timer> timers;
    std::uint64_t given = 0;
    Clock* previous;
};

// Wall time, run by Qt's event loop.
class SystemClock final : public Clock {
public:
    // With `tickSeconds`, the actions are run as the first of them falls due on a tick, a boundary of that
    // many seconds, so that those that fall near each other run in one wake-up of the loop, late by at most
    // a tick. An action that is already due when the loop wakes for something else runs then, without
    // waiting for its tick. Those due together run for at most `longestRunSeconds` before the loop serves
    // its other work, and then go on.
    explicit SystemClock(double tickSeconds = 0,
                         double longestRunSeconds = std::numeric_limits<double>::infinity());

    double Now() const override;
    QDateTime UtcNow() const override;

private:
    void OnScheduleChanged() override;
    // Runs what is due, then sets the wake-up as `Arm` does.
    void RunDue(bool mayPutOff = false);
    void RunDueOnWaking();
    // Sets the wake-up for the first action due, or for at once; `mayPutOff` also lets it move later.
    void Arm(bool mayPutOff);

    QElapsedTimer elapsed;
    double tick;
    double longestRun;
    QTimer wakeUp;
    // The due time the wake-up is armed for: it stays armed while that is no later than the first due.
    double armedFor = 0;
};

// Time that moves only when told to.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(QDateTime start = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC));

    double Now() const override { return now; }
    QDateTime UtcNow() const override;

    // Runs everything that falls due in the next `seconds`, each at its own time.
    void Advance(double seconds);
    // Advances until the condition holds; false when it still does not after `limit` seconds.
    bool AdvanceUntil(const std::function<bool()>& condition, double limit = 60);
    // Moves the date alone, as when the app was closed for a while.
    void SkipDate(qint64 seconds) { start = start.addSecs(seconds); }

private:
    bool RunNextBefore(double end);

    QDateTime start;
    double now = 0;
};

inline QDateTime UtcNow() {
    return Clock::Current().UtcNow();
}

} // namespace core
