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

    // A win counter goes up, and gives its lane: how many stand below it.
    int PlateUp() { return platesUp++; }
    // False once none is left up.
    bool PlateDown() {
        platesUp = std::max(0, platesUp - 1);
        return platesUp > 0;
    }
    void ClearPlates() { platesUp = 0; }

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
    int platesUp = 0;
    std::vector<RoutineHandle> risesWaiting;
    std::array<bool, 2> gainWaiting{};
};

} // namespace table
