/*
 * Runs chains of coroutines that await one another, on behalf of one RunningRoutine. Awaiting a
 * routine links it to its caller and starts it at once; when it finishes, control passes back up
 * that link. Awaiting Seconds records the innermost frame and its wake time, and Resume later
 * continues from there.
 */
#include "engine/Routine.h"

#include "engine/RunningRoutine.h"
#include "engine/Time.h"

#include <QScopeGuard>

namespace engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // If the routine was stopped meanwhile, or its owner is gone, the caller must not run on;
    // control returns to Resume instead.
    if (promise.caller && promise.running->IsRunning())
        return promise.caller;
    return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) noexcept {
    handle.promise().caller = caller;
    handle.promise().running = caller.promise().running;
    return handle;
}

void Seconds::await_suspend(Routine::Handle waiting) const {
    waiting.promise().running->Wait(waiting, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock())
        running->Stop();
}

RunningRoutine::RunningRoutine(Routine started, core::LifeToken owner)
    : routine(std::move(started)), owner(std::move(owner)), innermost(routine.handle) {
    innermost.promise().running = this;
}

bool RunningRoutine::IsRunning() const {
    return !stopped && owner.Alive();
}

bool RunningRoutine::IsDue() const {
    constexpr double rounding = 1e-6;
    // The frame test makes even a wait of 0 seconds last until a later frame.
    return IsRunning() && Time::Frame() > waitedInFrame && Time::Now() + rounding >= wakeTime;
}

void RunningRoutine::Resume() {
    // One dead object anywhere in the chain ends the whole routine, before any of its code runs
    // again.
    for (Routine::Handle frame = innermost; frame; frame = frame.promise().caller)
        if (const auto& self = frame.promise().self; self && !self->Alive())
            return Stop();

    // Unless it waits again, it has returned or thrown.
    const auto settle = qScopeGuard([this] {
        executing = false;
        if (stopped || !innermost)
            Stop();
    });
    executing = true;
    // Emptied first, so that only a new Wait fills it again; still empty afterwards means the
    // routine has ended.
    std::exchange(innermost, {}).resume();
}

void RunningRoutine::Stop() {
    // A coroutine's frame must not be destroyed while it runs, so Resume calls Stop again once
    // control is back.
    stopped = true;
    // A routine that stops itself runs on to its next wait and ends there.
    if (!executing)
        routine.Release();
}

void RunningRoutine::Wait(Routine::Handle waiting, double seconds) {
    innermost = waiting;
    wakeTime = Time::Now() + seconds;
    waitedInFrame = Time::Frame();
}

} // namespace engine
