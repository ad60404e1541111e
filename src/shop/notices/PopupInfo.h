/*
 * Each showing wires both buttons afresh to hide the window, and the caller decides through one
 * flag whether the cancel button is offered; a call while the window is already up changes
 * nothing.
 */
#pragma once

// An information window whose buttons only close it.

#include "shop/Shop.h"

namespace shop {

class PopupInfo : public Popup, public Single<PopupInfo> {
public:
    static constexpr auto Template = "shop/notices/PopupInfo.qml";

    explicit PopupInfo(Node& node) : Popup(node, QuietClose) {}

    void Show(bool canCancel) {
        if (IsShowing())
            return;
        buttonCancel->SetActive(canCancel);
        OnClick(buttonCancel, [this] { Hide(); });
        OnClick(buttonContinue, [this] { Hide(); });
        Open();
    }

private:
    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<Button> buttonContinue = Bind("buttonContinue");
};

} // namespace shop
