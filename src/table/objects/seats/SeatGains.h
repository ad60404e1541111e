#pragma once

// What rises over a seat's portrait: gained experience and points, each in its own lane, the win counters
// and an achievement. Each waits until the portrait is clear of what it must not cover.

#include "table/objects/seats/FlyUp.h"

namespace table {

class SeatGains {
public:
    SeatGains(Component& seat, FlyUp& experience, FlyUp& points)
        : seat(seat), experience(experience), points(points) {}

    // "XP" is experience; any other type counts as points. Gains rise side by side, each in its own lane,
    // but wait for a win counter or an achievement over the portrait to go.
    void Add(double value, const QString& valueType);
    // Runs `show` once the gains and any earlier achievement have gone, and holds the portrait for `seconds`.
    void Achievement(double seconds, std::function<void()> show);

    // A win counter goes up in the lowest lane that no other holds, and gives that lane: 0 just above the
    // portrait, 1 above that, and so on.
    int PlateUp();
    // Its counter leaves the lane, which the next may take at once.
    void PlateLeaves(int lane);
    bool LaneHeld(int lane) const {
        return lane >= 0 && lane < std::ssize(lanes) && lanes[std::size_t(lane)];
    }
    // False once none is left up or on its way out.
    bool PlateDown() {
        platesShown = std::max(0, platesShown - 1);
        return platesShown > 0;
    }
    void ClearPlates() {
        lanes.clear();
        platesShown = 0;
    }

    // Ends what rises and what waits to.
    void Cancel();

private:
    friend Routine RiseInTurn(SeatGains& gains, bool gain, double seconds, std::function<void()> rise);
    void KeepWaiting(RoutineHandle waiting);

    Component& seat;
    FlyUp& experience;
    FlyUp& points;
    // Until when the gains in flight and the achievement on show hold the portrait, on the game clock.
    double gainsUntil = 0;
    double gainSpinUntil = 0;
    double achievementUntil = 0;
    // The lanes that a standing counter holds, and the counters still in sight, leaving ones too.
    std::vector<bool> lanes;
    int platesShown = 0;
    std::vector<RoutineHandle> risesWaiting;
    std::array<bool, 2> gainWaiting{};
};

} // namespace table
