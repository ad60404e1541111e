#pragma once

// A promotion banner that slides in, with a link to the game's web site.

#include "shop/Shop.h"

namespace shop {

class PopupPromo : public Component, public Single<PopupPromo> {
public:
    static constexpr auto Template = "shop/notices/PopupPromo.qml";
    using Component::Component;

    void Show();
    void Hide();

private:
    void OnCreated() override { SetActive(false); }
    void OpenLink();

    Ref<Node> modalWindow = Bind("modalWindow");
    Ref<Node> posShow = Bind("posShow");
    Ref<Node> posHide = Bind("posHide");
    Ref<Button> buttonClose = Bind("buttonClose");
    Ref<Button> buttonLink = Bind("buttonLink");
};

} // namespace shop
