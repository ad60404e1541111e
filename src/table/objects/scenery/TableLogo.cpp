/*
 * Passes the table's countdowns on to the countdown widget, with one second taken off the time
 * given.
 */
#include "table/objects/scenery/TableLogo.h"

namespace table {

void TableLogo::StartCountdown(double sec, const QString& text, bool tickSound, OnCallback onStart,
                               OnCallback onComplete) {
    countDown->InitSecond(sec - 1, text);
    countDown->StartCountDown(
        {.onTimerStart = std::move(onStart), .onTimerStop = std::move(onComplete), .tickSound = tickSound});
}

void TableLogo::StartCountdown(double sec, bool tickSound) {
    // Makes up for the second that the other overload takes off: 10 goes in as 11 and counts 10.
    StartCountdown(sec + 1, "GAME RESET IN", tickSound);
}

void TableLogo::StopCountDown() {
    if (countDown->IsCounting())
        countDown->StopCountDown();
}

} // namespace table
