/*
 * Shows a pulsing label for a slow round trip, and a pulsing warning once a timed silence runs
 * out.
 */
#include "table/objects/scenery/Connection.h"

namespace table {

namespace {
constexpr double SlowPing = 1500;
constexpr double SilenceSeconds = 15;
constexpr double PulseSeconds = 0.5;
} // namespace

void PingData::Set(double ping) {
    SetActive(ping >= SlowPing);
    KillOwnTweens();
    if (!IsActive())
        return;
    // Rounds to whole milliseconds first, so 1534.6 becomes 1535 and then 1.535.
    pingText->SetText(ToText(std::round(ping) / 1000) + " sec");
    Pop(*this, node, PulseSeconds).SetLoops(Forever, Loop::Yoyo);
}

void LowConnection::SetEnabled(bool enabled) {
    timerEnabled = enabled;
    // Drops a wait still running, so the silence is timed in full from this call.
    KillOwnTweens();
    SetActive(false);
    if (enabled)
        Animate().Wait(SilenceSeconds).OnComplete([this] {
            SetActive(true);
            Pop(*this, node, PulseSeconds, 1.2).SetLoops(Forever, Loop::Yoyo);
        });
}

} // namespace table
