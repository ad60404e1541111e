#pragma once

// Asks for a display name of letters and digits, and closes only with a valid one.

#include "shop/Shop.h"

namespace shop {

class PopupUsername : public Popup, public Single<PopupUsername> {
public:
    static constexpr auto Template = "shop/notices/PopupUsername.qml";

    explicit PopupUsername(Node& node) : Popup(node, QuietClose) {}

    // Calls back once a name has been saved and the window has closed.
    void Show(OnCallback applyCallback);

private:
    void OnOpened() override { inputFirstname->Focus(); }
    void OnCloseClicked() override {}

    bool ValidateUsername();
    void SaveUsername();

    Ref<InputField> inputFirstname = Bind("inputFirstname");
    Ref<InputField> inputLastname = Bind("inputLastname");
    Ref<Label> lastUsername = Bind("lastUsername");
    Ref<Label> infoText = Bind("infoText");
    Ref<Button> btnApply = Bind("btnApply");
};

} // namespace shop
