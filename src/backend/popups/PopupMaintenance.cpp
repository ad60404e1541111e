#include "backend/popups/PopupMaintenance.h"

#include "core/Clock.h"

namespace backend {

using namespace app;

void PopupMaintenance::Show(const QDateTime& countDownTime, OnCallback onTimerStop) {
    if (countDownTime <= core::UtcNow())
        return Call(onTimerStop);
    Open();
    countDown->StartCountDown(countDownTime,
                              {.onTimerStop = [this, onTimerStop] { Hide(onTimerStop); }, .showTimes = true});
}

} // namespace backend
