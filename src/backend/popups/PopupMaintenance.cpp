#include "backend/popups/PopupMaintenance.h"

#include "core/Clock.h"

namespace backend {

using namespace app;

void PopupMaintenance::Show(const QDateTime& countDownTime, OnCallback onTimerStop) {
    if (countDownTime <= core::UtcNow())
        return Call(onTimerStop);
    Open();
    countDown->StartCountDown(countDownTime, {.onTimerStop = [this, onTimerStop] { Hide(onTimerStop); },
                                              .donetext = "00:00:00",
                                              .showTimes = true});
}

} // namespace backend
