/*
 * Takes each id from scheduled to delivered by way of a timer on the current clock.
 */
#include "platform/desktop/LocalNotifications.h"

#include "core/Clock.h"

namespace platform {

LocalNotifications::State LocalNotifications::StateOf(int id) const {
    // Tested first, because a fired timer leaves its id in `scheduled` too.
    if (delivered.contains(id))
        return State::Delivered;
    return scheduled.contains(id) ? State::Scheduled : State::None;
}

void LocalNotifications::Schedule(int id, const QDateTime& time, const Notice& notice) {
    Cancel(id);
    const std::chrono::duration<double> wait = time - core::UtcNow();
    // A time 30 seconds past gives a wait of 0, not -30.
    core::Clock::Current().After(std::max(0.0, wait.count()), &scheduled[id], [this, id, notice] {
        delivered.insert(id);
        display.Show(id, notice);
    });
}

void LocalNotifications::Cancel(int id) {
    const bool shown = delivered.erase(id) > 0;
    // The erase stands before `shown` so that short-circuiting can't skip it.
    if (scheduled.erase(id) > 0 || shown)
        display.Remove(id);
}

} // namespace platform
