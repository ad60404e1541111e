#pragma once

// The overlay's percent bar. It creeps on by itself, and progress reports move the point where it waits.

#include "app/ui/Ui.h"

namespace app {

class LoadingPercent : public Component {
public:
    using Component::Component;

    void Show(const QString& text);
    void ProgressTo(bool finish, const QString& text);
    // Runs on to 100 %, hides and calls back; with no callback it hides at once.
    void Stop(OnCallback onCompleted);
    void Hide();

private:
    void OnCreated() override { SetActive(false); }
    void OnFixedStep() override;
    void SetPercent(double percent);

    Ref<Widget> fillBar = Bind("fillBar");
    Ref<Label> fillText = Bind("fillText");
    Ref<Label> progressText = Bind("progressText");
    OnCallback completed;
    double speed = 0;
    double maxPercent = 0;
    double currentPercent = 0;
};

} // namespace app
