#pragma once

// One of the app's web pages over the whole screen, with no frame. The back key closes it.

#include "backend/popups/WebPage.h"
#include "engine/Component.h"

namespace backend {

class WebInfo : public engine::Component, public engine::Single<WebInfo> {
public:
    static constexpr auto Template = "backend/popups/WebInfo.qml";
    using Component::Component;

    void Show(EnumWebPage page, app::OnCallback showCallback = {}, app::OnCallback hideCallback = {});
    void Hide(app::OnCallback hideCallback = {});

private:
    void OnCreated() override { SetActive(false); }

    engine::Ref<platform::WebView> webView;
};

} // namespace backend
