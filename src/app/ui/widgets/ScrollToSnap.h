#pragma once

// A scroll view that glides to one of two preset places.

#include "app/ui/Ui.h"

namespace app {

class ScrollToSnap : public ScrollView {
public:
    using ScrollView::ScrollView;

    // Ignored during a glide. An index other than 0 or 1 keeps the last place.
    void GoToIndex(int idx) {
        constexpr double glideSeconds = 3;
        constexpr std::array pixelsFromBottom{250.0, 1250.0};
        if (glide.IsRunning())
            return;
        if (idx == 0 || idx == 1)
            target = pixelsFromBottom.at(idx) / std::max(1.0, Property("contentHeight").toDouble());
        glide = After(glideSeconds, {});
        KeepTheLoopAwake(true);
    }

private:
    void OnFrame() override {
        constexpr double snapSpeed = 10;
        if (!glide.IsRunning())
            return KeepTheLoopAwake(false);
        const double top = Property("contentY").toDouble();
        const double goal = std::max(0.0, (top + DistanceToBottom()) * (1 - target));
        SetProperty("contentY", std::lerp(top, goal, std::min(1.0, snapSpeed * Time::Delta())));
    }

    RoutineHandle glide;
    // The share of the scrolling range, from the bottom.
    double target = 0;
};

} // namespace app
