#pragma once

// A "please wait" window that only its caller can close.

#include "lobby/Lobby.h"

namespace lobby {

class PopupProgress : public Popup, public Single<PopupProgress> {
public:
    static constexpr auto Template = "lobby/popups/PopupProgress.qml";

    explicit PopupProgress(Node& node) : Popup(node, {.openSound = {}, .closeSound = {}}) {}

    void Show(const QString& text, OnCallback onShowCallback) {
        if (IsShowing())
            return;
        loadingText->SetText(text);
        Open(std::move(onShowCallback));
    }

private:
    Ref<Label> loadingText = Bind("loadingText");
};

} // namespace lobby
