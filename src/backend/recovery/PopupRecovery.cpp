/*
 * Moves the window between two states: busy while it opens and while RecoveryUtil works, ready
 * once it is open or a move has failed. SetBusy applies the state to the progress circle and the
 * buttons, and a finished move hides the window and passes control to the caller.
 */
#include "backend/recovery/PopupRecovery.h"

#include "app/ui/popups/PopupManager.h"
#include "backend/recovery/RecoveryUtil.h"

namespace backend {

using namespace app;

void PopupRecovery::Show(OnCallback onRecovered, OnCallback onCancel) {
    if (IsShowing())
        return;
    OnClick(btnRecover, [this, onRecovered] { RecoverAccount(onRecovered); });
    OnClick(btnCancel, [this, onCancel] { Hide(onCancel); });
    OnClick(btnSupport, [] { Call(showSupport); });
    // Set before Open, so that the choices stay locked until OnOpened frees them.
    SetBusy(true, false);
    Open();
}

void PopupRecovery::RecoverAccount(OnCallback onRecovered) {
    const auto onMoved = [this, onRecovered] {
        SetBusy(false, true);
        Hide(onRecovered);
    };
    const auto onFailed = [this](const QString& reason, int) {
        SetBusy(false, true);
        PopupManager::EPopupDialog().OKDialog({}, "Error", reason);
    };
    SetBusy(true, true);
    RecoveryUtil::RecoverAccount(Guard(onMoved), Guard(onFailed));
}

// moving counts only while busy is true; otherwise support is enabled either way.
void PopupRecovery::SetBusy(bool busy, bool moving) {
    progressCircle->SetActive(busy);
    for (Button* button : {btnRecover, btnCancel})
        button->SetInteractable(!busy);
    // The support form is at hand while the window opens, but waits, as the others do, for a move under way.
    btnSupport->SetInteractable(!busy || !moving);
}

} // namespace backend
