/*
 * Runs a countdown from a time in milliseconds, drawn on a text and a ring of the panel's layout.
 */
#pragma once

// An action panel's own timer.

#include "app/ui/widgets/CountDown.h"
#include "table/objects/common/Objects.h"

namespace table {

class PanelTimer : public Component {
public:
    using Component::Component;

    void SetTimer(bool visible, double milliseconds = 0) {
        // Stopping comes first in both cases, so a new time replaces a running one; 15000 starts
        // at 15 seconds.
        countDown->StopCountDown();
        if (!visible)
            return;
        countDown->InitSecond(milliseconds / 1000);
        countDown->StartCountDown(CountDown::SecondOptions{});
    }

private:
    void OnCreated() override {
        countDown->SetParts({.countdownText = Bind("secondsLeft"), .timerImage = Bind("ring")});
    }

    Ref<CountDown> countDown = BindSelf();
};

} // namespace table
