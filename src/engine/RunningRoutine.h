#pragma once

// The scheduler's record of a started routine: where it stands and what it waits for.

#include "engine/Routine.h"

#include <cstdint>

namespace engine {

class RunningRoutine {
public:
    RunningRoutine(Routine routine, core::LifeToken owner);

    bool IsRunning() const;
    bool IsDue() const;
    double WakeTime() const { return wakeTime; }
    void Resume();
    void Stop();
    void Wait(Routine::Handle waiting, double seconds);

private:
    Routine routine;
    core::LifeToken owner;
    Routine::Handle innermost;
    double wakeTime = 0;
    std::uint64_t waitedInFrame = 0;
    bool executing = false;
    bool stopped = false;
};

} // namespace engine
