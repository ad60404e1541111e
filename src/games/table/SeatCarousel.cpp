/*
 * A request records where the ring should end up and queues its callback; Advance then steps every
 * seat together, one slot at a time, until StepsLeft gives 0, and runs the queued callbacks. While
 * a step runs, a new request starts no second one: the step's completion calls Advance, which
 * looks at the target afresh.
 */
#include "games/table/SeatCarousel.h"

namespace games {

namespace {
constexpr double StepSeconds = 0.25;
}

Tween RingSeat::Step(int direction, double seconds) {
    constexpr int count = SeatCarousel::SeatCount;
    // The added count keeps the remainder from going negative: from slot 1 a step of -1 gives 6 %
    // 7 + 1 = 7, and from slot 7 a step of +1 gives 14 % 7 + 1 = 1.
    const int slot = (Slot() - 1 + direction + count) % count + 1;
    SetProperty("lastSlot", Slot());
    SetProperty("progress", 0);
    SetProperty("slot", slot);
    posSit->angle = PIO::sitAngles.at(slot);
    return Animate().Property("progress", 1, seconds);
}

void SeatCarousel::BringToBottom(int sit, OnCallback onComplete) {
    wantedAtBottom = sit;
    waiting.push_back(std::move(onComplete));
    if (!turning)
        Advance();
}

void SeatCarousel::Turn(int steps, OnCallback onComplete) {
    if (wantedAtBottom)
        stepsToGo = StepsLeft();
    wantedAtBottom.reset();
    stepsToGo += steps;
    waiting.push_back(std::move(onComplete));
    if (!turning)
        Advance();
}

int SeatCarousel::StepsLeft() const {
    return wantedAtBottom ? BottomSlot - At(*wantedAtBottom).Slot() : stepsToGo;
}

void SeatCarousel::Advance() {
    const int steps = StepsLeft();
    const bool moved = std::exchange(turning, steps != 0);
    if (turning) {
        const int direction = steps > 0 ? 1 : -1;
        const Sequence move = NewSequence();
        for (RingSeat* seat : ringSeats)
            move.Join(seat->Step(direction, StepSeconds));
        move.OnComplete([this, direction] {
            if (!wantedAtBottom)
                stepsToGo -= direction;
            Advance();
        });
        Audio::PlayOneShot(EnumSound::whoos);
        return;
    }
    // The list is emptied before the calls, so a callback that asks for another turn queues into a
    // fresh one.
    for (const OnCallback& callback : std::exchange(waiting, {}))
        Call(callback);
    if (moved)
        onTurned.Emit();
}

} // namespace games
