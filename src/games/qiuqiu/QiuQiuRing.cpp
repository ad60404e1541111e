/*
 * Turns the ring one slot at a time. BringToBottom records the wanted seat and starts Advance,
 * which calls itself after each step and measures the distance afresh, so a new target takes
 * effect at the next step.
 */
#include "games/qiuqiu/QiuQiuRing.h"

#include "games/qiuqiu/QiuQiuMessages.h"

namespace games {

namespace {
constexpr double StepSeconds = 0.25;
}

Tween QiuQiuSeat::Step(int direction, double seconds) {
    // Wraps within 1 to 7: from 7, +1 gives 7 % 7 + 1 = 1, and from 1, -1 gives 6 % 7 + 1 = 7.
    const int slot = (Slot() - 1 + direction + qiuqiu::SeatCount) % qiuqiu::SeatCount + 1;
    SetProperty("lastSlot", Slot());
    SetProperty("progress", 0);
    SetProperty("slot", slot);
    posSit->angle = PIO::sitAngles.at(slot);
    return Animate().Property("progress", 1, seconds);
}

void QiuQiuRing::BringToBottom(int sit, OnCallback onComplete) {
    wantedAtBottom = sit;
    waiting.push_back(std::move(onComplete));
    if (!turning)
        Advance();
}

void QiuQiuRing::Advance() {
    // A seat in slot 6 gives 4 - 6 = -2, so two steps anticlockwise.
    const int steps = BottomSlot - At(wantedAtBottom).Slot();
    const bool moved = std::exchange(turning, steps != 0);
    if (turning) {
        const Sequence move = NewSequence();
        for (QiuQiuSeat* seat : ringSeats)
            move.Join(seat->Step(steps > 0 ? 1 : -1, StepSeconds));
        move.OnComplete([this] { Advance(); });
        Audio::PlayOneShot(EnumSound::whoos);
        return;
    }
    // The list is emptied before the callbacks run, so one that calls BringToBottom again queues
    // into a fresh list.
    for (const OnCallback& callback : std::exchange(waiting, {}))
        Call(callback);
    if (moved)
        onTurned.Emit();
}

} // namespace games
