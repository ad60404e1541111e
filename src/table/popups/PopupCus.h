#pragma once

// Reminds a Cus player that the first play of a hand must hold the three of diamonds.

#include "table/popups/TablePopup.h"

namespace table {

class PopupCus : public Popup, public Single<PopupCus> {
public:
    static constexpr auto Template = "table/popups/PopupCus.qml";
    explicit PopupCus(Node& node) : Popup(node, {.openSound = std::nullopt}) {
        OnClick(btnOK, [this] { Hide(); });
    }

    // On an open notice the opening plays again.
    void Show() {
        Audio::PlayOneShot(EnumSound::buyin);
        Open();
    }

private:
    Ref<Button> btnOK = Bind("btnOK");
};

} // namespace table
