#pragma once

// The inventory as a window of its own. It lists nothing: purchases are claimed in the shop's Purchased tab.

#include "shop/Shop.h"

namespace shop {

class PopupInventories : public Popup, public Single<PopupInventories> {
public:
    static constexpr auto Template = "shop/purchases/PopupInventories.qml";
    using Popup::Popup;

    void Show() {
        if (!IsShowing())
            Open();
    }
};

} // namespace shop
