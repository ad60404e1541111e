#pragma once

// The provider's checkout page for one transaction, over the whole screen. It stays hidden until it has
// loaded.

#include "platform/web/WebView.h"
#include "shop/Shop.h"

namespace shop {

class WebController : public Component {
public:
    static constexpr auto Template = "shop/payments/WebController.qml";
    using Component::Component;

    // `onLoaded` tells of each page of the checkout whether it arrived. The caller destroys the node.
    void CodaCall(platform::HttpClient& http, const QString& txnId, const std::function<void(bool)>& onLoaded,
                  const OnCallback& onClose);

private:
    void OnCreated() override { SetActive(false); }

    Ref<Node> pageArea = Bind("pageArea");
    Ref<Button> buttonClose = Bind("buttonClose");
};

} // namespace shop
