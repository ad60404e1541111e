/*
 * Start-up goes on through one callback, run either at once when no time is set or by way of Hide
 * when the countdown stops.
 */
#include "backend/popups/PopupMaintenance.h"

#include "app/util/DateUtil.h"

namespace backend {

using namespace app;

void PopupMaintenance::Show(const QDateTime& countDownTime, OnCallback onTimerStop) {
    if (countDownTime <= DateUtil::MinDate())
        return Call(onTimerStop);
    Open();
    countDown->StartCountDown(countDownTime,
                              {.onTimerStop = [this, onTimerStop] { Hide(onTimerStop); }, .showTimes = true});
}

} // namespace backend
