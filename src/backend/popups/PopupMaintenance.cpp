#include "backend/popups/PopupMaintenance.h"

#include "core/Clock.h"

namespace backend {

using namespace app;

void PopupMaintenance::Show(const QDateTime& countDownTime, OnCallback onTimerStop) {
    if (countDownTime <= core::UtcNow())
        return Call(onTimerStop);
    title->SetText(SingletonLanguange::Get("MaintenanceTitle"));
    contentText->SetText(SingletonLanguange::Get("MaintenanceText"));
    Open();
    countDown->StartCountDown(countDownTime, {.onTimerStop = [this, onTimerStop] { Hide(onTimerStop); }, .donetext = "00:00:00", .showTimes = true});
}

} // namespace backend
