/*
 * A tap locks the button and sends the replay request, and HandleAnswer then hides the bar or
 * unlocks the button for another try.
 */
#include "table/popups/PopupStand.h"

namespace table {

void PopupStand::Show(OnCallback onReplay, const QString& key, bool raised) {
    // A call while the bar is up changes neither its notice nor its callback.
    if (IsActive())
        return;
    SetProperty("raised", raised);
    infoText->SetText(SingletonLanguange::Get(key.isEmpty() ? "Generic027" : key));
    btnBase->onClick.Set(this, [this, onReplay] {
        btnBase->SetInteractable(false);
        Call(onReplay);
    });
    btnBase->SetInteractable(true);
    // The bar is no window, and must not cover one.
    node.SetAsFirstSibling();
    SetActive(true);
}

void PopupStand::HandleAnswer(bool seated) {
    if (seated)
        Hide();
    else
        btnBase->SetInteractable(true);
}

} // namespace table
