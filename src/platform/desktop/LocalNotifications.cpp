#include "platform/desktop/LocalNotifications.h"

#include "core/Clock.h"

namespace platform {

void LocalNotifications::Schedule(int id, const QDateTime& time, const Notice& notice) {
    Cancel(id);
    const std::chrono::duration<double> wait = time - core::UtcNow();
    core::Clock::Current().After(std::max(0.0, wait.count()), &scheduled[id],
                                 [this, id, notice] { display.Show(id, notice); });
}

void LocalNotifications::Cancel(int id) {
    if (scheduled.erase(id) > 0)
        display.Remove(id);
}

} // namespace platform
