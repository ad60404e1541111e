#pragma once

// Opens and closes any panel as a popup does, and reports the start and end of each animation.

#include "app/ui/popups/Popup.h"

namespace app {

class ShowHide : public Popup {
public:
    using Popup::Popup;

    void Show(const OnCallback& showStart, OnCallback showComplete) {
        if (IsShowing())
            return;
        Open(std::move(showComplete));
        Call(showStart);
    }

    void Hide(const OnCallback& hideStart, OnCallback hideComplete) {
        if (!IsShowing())
            return;
        Popup::Hide(std::move(hideComplete));
        Call(hideStart);
    }
};

} // namespace app
