/*
 * Three buttons and the close action all lead to Choose, which hides the window and passes the
 * answer to the callback that Show stored. Closing without an answer counts as Later.
 */
#pragma once

// Asks the player for a store review, and reports the choice once the window has closed.

#include "shop/Shop.h"

namespace shop {

class PopupReview : public Popup, public Single<PopupReview> {
public:
    static constexpr auto Template = "shop/notices/PopupReview.qml";

    enum Choice { Later, Ignore, Review };

    explicit PopupReview(Node& node) : Popup(node, {EnumSound::button, EnumSound::button}) {}

    // While the window is up a second call is ignored, and its callback is dropped.
    void Show(std::function<void(int choice)> onChoice) {
        if (IsShowing())
            return;
        onResult = std::move(onChoice);
        OnClick(btnLater, [this] { Choose(Later); });
        OnClick(btnIgnore, [this] { Choose(Ignore); });
        OnClick(btnReview, [this] { Choose(Review); });
        Open();
    }

private:
    void OnCloseClicked() override { Choose(Later); }
    void Choose(Choice choice) {
        // The closure takes its own copy of the callback, so a later change of onResult cannot
        // redirect this answer.
        Hide([report = onResult, choice] { Call(report, choice); });
    }

    Ref<Button> btnIgnore = Bind("btnIgnore");
    Ref<Button> btnLater = Bind("btnLater");
    Ref<Button> btnReview = Bind("btnReview");
    std::function<void(int)> onResult;
};

} // namespace shop
