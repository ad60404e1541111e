#pragma once

// Shows the chat rules and asks the player to agree. The caller keeps the answer.

#include "app/ui/loading/LoadingCircle.h"
#include "shop/Shop.h"

namespace shop {

class PopupUGC : public Popup, public Single<PopupUGC> {
public:
    static constexpr auto Template = "shop/notices/PopupUGC.qml";

    explicit PopupUGC(Node& node) : Popup(node, {.liveWhileOpening = true}) {}

    // When the rules cannot be read, `onFailed` runs and the window stays open with only its cancel button.
    void Show(OnCallback onAgree, OnCallback onDisagree = {}, OnFailed onFailed = {});

private:
    void OnCloseClicked() override { buttonCancel->onClick.Emit(); }
    void GetText(const OnFailed& onFailed);

    Ref<Button> buttonAgree = Bind("buttonAgree");
    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<ScrollView> scrollRect = Bind("scrollRect");
    Ref<Label> contentText = Bind("contentText");
    Ref<LoadingProgress> progressCircle = Bind("progressCircle");
};

} // namespace shop
