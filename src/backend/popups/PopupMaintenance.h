#pragma once

// Holds the start-up back while the service is being maintained, and counts down to the end.

#include "app/ui/popups/Popup.h"
#include "app/ui/widgets/CountDown.h"

namespace backend {

class PopupMaintenance : public app::Popup, public engine::Single<PopupMaintenance> {
public:
    static constexpr auto Template = "backend/popups/PopupMaintenance.qml";
    using Popup::Popup;

    // Closes and calls back once that time has come; for the earliest date, which stands for no maintenance,
    // it calls back at once and shows nothing.
    void Show(const QDateTime& countDownTime, app::OnCallback onTimerStop);

private:
    // The player can only wait.
    void OnCloseClicked() override {}

    engine::Ref<app::CountDown> countDown = Bind("countDown");
};

} // namespace backend
