/*
 * Queues what rises over a seat, so that gains do not cover a win counter or an achievement. Add
 * and Achievement each start a routine on the seat that polls until the portrait is clear,
 * reserves it for a time and then runs its callback. Win counters do not queue: they take lanes
 * directly, and their count holds the routines back.
 */
#include "table/objects/seats/SeatGains.h"

namespace table {

namespace {
constexpr double ExpRisePixels = 34;
constexpr double ClearCheckSeconds = 0.1;
} // namespace

// Started on the seat, so that it ends with the seat.
Routine RiseInTurn(SeatGains& gains, bool gain, double seconds, std::function<void()> rise) {
    // Gains share the portrait in their lanes, but spin in one after the other.
    const auto held = [&gains, gain] {
        const double now = Time::Now();
        return gains.platesShown > 0 ||
               (gain ? now < gains.achievementUntil || now < gains.gainSpinUntil : now < gains.gainsUntil);
    };
    while (held())
        co_await Seconds(ClearCheckSeconds);
    // Nothing is awaited between the last check and this reservation, so another waiting routine
    // sees the portrait as taken.
    double& until = gain ? gains.gainsUntil : gains.achievementUntil;
    until = std::max(until, Time::Now() + seconds);
    if (gain)
        gains.gainSpinUntil = Time::Now() + FlyUp::EntranceSeconds;
    rise();
}

// With lanes 0 and 2 held the next counter gets 1; with 0 and 1 held the list grows and it gets 2.
int SeatGains::PlateUp() {
    ++platesShown;
    const auto free = std::ranges::find(lanes, false);
    const auto lane = static_cast<int>(free - lanes.begin());
    if (free == lanes.end())
        lanes.push_back(true);
    else
        *free = true;
    return lane;
}

// Frees the lane only. The counter still counts as shown until PlateDown, so gains keep waiting
// while it flies off.
void SeatGains::PlateLeaves(int lane) {
    if (LaneHeld(lane))
        lanes[std::size_t(lane)] = false;
    while (!lanes.empty() && !lanes.back())
        lanes.pop_back();
}

void SeatGains::Add(double value, const QString& valueType) {
    const bool isExperience = FlyUp::IsExperience(valueType);
    FlyUp& label = isExperience ? experience : points;
    bool& waiting = gainWaiting.at(isExperience ? 0 : 1);
    // A gain is dropped, not added up, while another of its kind waits or is in flight.
    if (waiting || label.IsActive())
        return;
    waiting = true;
    KeepWaiting(seat.Start(RiseInTurn(*this, true, FlyUp::Seconds(valueType),
                                      [&label, &waiting, value, valueType, isExperience] {
                                          waiting = false;
                                          label.Show(value, valueType, isExperience ? ExpRisePixels : 0);
                                      })));
}

void SeatGains::Achievement(double seconds, std::function<void()> show) {
    KeepWaiting(seat.Start(RiseInTurn(*this, false, seconds, std::move(show))));
}

void SeatGains::KeepWaiting(RoutineHandle waiting) {
    // Handles of finished routines are cleared here, which keeps the list from growing with each
    // gain.
    std::erase_if(risesWaiting, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    risesWaiting.push_back(std::move(waiting));
}

void SeatGains::Cancel() {
    experience.Cancel();
    points.Cancel();
    for (const RoutineHandle& waiting : std::exchange(risesWaiting, {}))
        waiting.Stop();
    // A stopped routine never runs the callback that clears its flag, and a flag left set would
    // make Add ignore that kind for good.
    gainWaiting = {};
    gainsUntil = gainSpinUntil = achievementUntil = 0;
}

} // namespace table
