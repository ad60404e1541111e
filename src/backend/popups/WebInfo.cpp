/*
 * Lays a web page directly over its own node and takes the node's active flag as the open state,
 * so a second Show only raises it and a second Hide does nothing.
 */
#include "backend/popups/WebInfo.h"

#include "app/ui/popups/PopupManager.h"
#include "platform/device/Device.h"

namespace backend {

void WebInfo::Show(EnumWebPage page, app::OnCallback showCallback, app::OnCallback hideCallback) {
    node.SetAsLastSibling();
    if (IsActive())
        return;
    if (!platform::Device::IsAndroid())
        app::PopupManager::EPopupDialog().OKDialog({}, "INFORMATION", "ONLY WORKS ON MOBILE");
    SetActive(true);
    core::Call(showCallback);
    webView = OpenPage(page, node, [this, hideCallback] { Hide(hideCallback); });
}

void WebInfo::Hide(app::OnCallback hideCallback) {
    if (!IsActive())
        return;
    SetActive(false);
    // Null when OpenPage found no network.
    if (webView)
        webView->Destroy();
    core::Call(hideCallback);
}

} // namespace backend
