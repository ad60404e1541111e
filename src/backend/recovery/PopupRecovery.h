#pragma once

// Offers to move the player's progress from the older account store. It stays open after a failed move, so
// that the player can try again, cancel or ask for support.

#include "app/ui/popups/Popup.h"

namespace backend {

class PopupRecovery : public app::Popup, public engine::Single<PopupRecovery> {
public:
    static constexpr auto Template = "backend/recovery/PopupRecovery.qml";

    // Opens the support form, which belongs to a higher folder.
    static inline app::OnCallback showSupport;

    explicit PopupRecovery(engine::Node& node) : Popup(node, {.openSound = {}, .closeSound = {}}) {}

    void Show(app::OnCallback onRecovered, app::OnCallback onCancel);

private:
    void OnOpened() override { SetBusy(false, false); }
    // The player must choose.
    void OnCloseClicked() override {}
    void RecoverAccount(app::OnCallback onRecovered);
    void SetBusy(bool busy, bool moving);

    engine::Ref<engine::Button> btnRecover = Bind("btnRecover");
    engine::Ref<engine::Button> btnCancel = Bind("btnCancel");
    engine::Ref<engine::Button> btnSupport = Bind("btnSupport");
    engine::Ref<engine::Node> progressCircle = Bind("progressCircle");
};

} // namespace backend
