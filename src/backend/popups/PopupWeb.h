#pragma once

// A window with one of the app's web pages in it.

#include "app/ui/popups/Popup.h"
#include "backend/popups/WebPage.h"

namespace backend {

class PopupWeb : public app::Popup, public engine::Single<PopupWeb> {
public:
    static constexpr auto Template = "backend/popups/PopupWeb.qml";

    explicit PopupWeb(engine::Node& node) : Popup(node, {.openSound = {}, .closeSound = {}}) {}

    // While it is showing, a further call only brings it to the front.
    void Show(EnumWebPage page, app::OnCallback showCallback = {}, app::OnCallback hideCallback = {});

private:
    void OnClosed() override;

    engine::Ref<engine::Node> content = Bind("content");
    engine::Ref<platform::WebView> webView;
    app::OnCallback onHide;
};

} // namespace backend
