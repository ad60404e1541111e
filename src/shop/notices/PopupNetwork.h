#pragma once

// Switches the secure connection on or off, and offers the restart that makes the choice take effect.

#include "shop/Shop.h"

namespace shop {

class PopupNetwork : public Popup, public Single<PopupNetwork> {
public:
    static constexpr auto Template = "shop/notices/PopupNetwork.qml";

    explicit PopupNetwork(Node& node) : Popup(node, QuietClose) {}

    void Show();

private:
    void OnOpened() override;
    void ShowState(bool secure);
    void ButtonApplyClick();

    Ref<Toggle> toggleSecure = Bind("toggleSecure");
    Ref<Label> toggleText = Bind("toggleText");
    Ref<Button> buttonApply = Bind("buttonApply");
    Ref<Button> buttonCancel = Bind("buttonCancel");
    // The toggle's state as the window opened.
    bool currentSetting = false;
};

} // namespace shop
