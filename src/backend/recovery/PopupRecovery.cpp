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
    SetBusy(true);
    Open();
}

void PopupRecovery::RecoverAccount(OnCallback onRecovered) {
    const auto onMoved = [this, onRecovered] {
        SetBusy(false);
        Hide(onRecovered);
    };
    const auto onFailed = [this](const QString& reason, int) {
        SetBusy(false);
        PopupManager::EPopupDialog().OKDialog({}, "Error", reason);
    };
    SetBusy(true);
    RecoveryUtil::RecoverAccount(Guard(onMoved), Guard(onFailed));
}

void PopupRecovery::SetBusy(bool busy) {
    progressCircle->SetActive(busy);
    for (Button* button : {btnRecover, btnCancel})
        button->SetInteractable(!busy);
}

} // namespace backend
