#pragma once

// Waits in periods of equal length, and calls back at the end of the first in which its condition is set.

#include "app/ui/Ui.h"

namespace app {

class WaitCoroutine : public Component {
public:
    using Component::Component;

    // Ignored while counting or inactive.
    void StartWait(double seconds, bool condition, OnCallback callback) {
        if (!IsActive() || period.IsRunning())
            return;
        sec = seconds;
        trueCondition = condition;
        onCallback = std::move(callback);
        if (sec <= 0 && trueCondition)
            StopCountdown();
        else
            period = After(sec, [this] { StopCountdown(); });
    }

    // Ends the period now.
    void StopCountdown() {
        period.Stop();
        if (trueCondition)
            Call(OnCallback(onCallback));
        else
            StartWait(sec, false, onCallback);
    }

    bool trueCondition = false;

private:
    void OnDisabled() override { period.Stop(); }

    RoutineHandle period;
    OnCallback onCallback;
    double sec = 0;
};

} // namespace app
