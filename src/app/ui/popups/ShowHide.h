#pragma once

// Opens and closes any panel as a popup does, and reports the start and end of each animation.

#include "app/ui/popups/Popup.h"

namespace app {

class ShowHide : public Popup {
public:
    // The closing sound comes from Hide, so that it comes before `hideStart`.
    explicit ShowHide(Node& node) : Popup(node, {.closeSound = {}}) {}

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
        Audio::Play(EnumSound::popup);
        Call(hideStart);
    }
};

} // namespace app
