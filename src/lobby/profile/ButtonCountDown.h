#pragma once

// The free-chips button, which counts down to the next gift and throbs once it is there.

#include "app/ui/effects/Motions.h"
#include "app/ui/widgets/CountDown.h"
#include "lobby/Lobby.h"

namespace lobby {

class ButtonCountDown : public Button {
public:
    using Button::Button;

    void StartCountDown(const QDateTime& target) {
        pulse->SetComponentEnabled(false);
        countDown->StartCountDown(target, {.onTimerStop = [this] { pulse->SetComponentEnabled(true); },
                                           .donetext = "AVAILABLE",
                                           .showTimes = true});
    }
    void SetAdsAvailable(const QString& text) { countDown->StopCountDown(text); }

private:
    Ref<CountDown> countDown = Bind("freeChipsTimer");
    Ref<Pulse> pulse = BindSelf();
};

} // namespace lobby
