/*
 * Loads the page after the window has opened and destroys its view on closing.
 */
#include "backend/popups/PopupWeb.h"

namespace backend {

void PopupWeb::Show(EnumWebPage page, app::OnCallback showCallback, app::OnCallback hideCallback) {
    node.SetAsLastSibling();
    if (IsShowing())
        return;
    onHide = std::move(hideCallback);
    Open([this, page, showCallback] {
        core::Call(showCallback);
        webView = OpenPage(page, content, [this] { Dismiss(); });
    });
}

void PopupWeb::OnClosed() {
    if (webView)
        webView->Destroy();
    // Emptied before the call, so a callback that shows the window again keeps its new onHide.
    core::Call(std::exchange(onHide, {}));
}

} // namespace backend
