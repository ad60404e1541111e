#pragma once

// The bar that a standing player taps to be seated again. It locks until the table has answered.

#include "table/popups/TablePopup.h"

namespace table {

class PopupStand : public Component, public Single<PopupStand> {
public:
    static constexpr auto Template = "table/popups/PopupStand.qml";
    using Component::Component;

    // `key` names the notice, when it is not the usual one. The bar lies along the bottom, or `raised` on the
    // felt's lower rail where the seat's hand there plays on while its player sits out, above that hand and
    // below the tiles that the seats open at the round's end.
    void Show(OnCallback onReplay, const QString& key = {}, bool raised = false);
    // The answer to the replay request: true removes the bar, false lets the player try again.
    void HandleAnswer(bool seated);
    void Hide() { SetActive(false); }

private:
    void OnCreated() override { Hide(); }

    Ref<Button> btnBase = BindSelf();
    Ref<Label> infoText = Bind("infoText");
};

} // namespace table
