/*
 * Takes a star rating on the sheet and lets the player send it only after a star is chosen.
 */
#include "shop/sheets/ReviewSheet.h"

namespace shop {

ReviewSheet::ReviewSheet(Node& node) : Popup(node, QuietClose) {
    int count = 0;
    // Only buttons are counted, so the third button rates 3 whatever other children lie between.
    for (Node* star : stars->Children())
        if (star->Object().inherits("QQuickAbstractButton"))
            OnClick(&star->GetOrAdd<Button>(), [this, rating = ++count] { Rate(rating); });
    OnClick(buttonAccept, [this] { Hide(true, [] { PopupManager::EPopupToast().Show("ReviewThanks"); }); });
}

void ReviewSheet::Show() {
    if (IsShowing())
        return;
    // Clears an earlier showing's rating, which also disables buttonAccept.
    Rate(0);
    Open();
}

void ReviewSheet::Rate(int rating) {
    SetProperty("rating", rating);
    buttonAccept->SetInteractable(rating > 0);
}

} // namespace shop
