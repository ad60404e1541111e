/*
 * Submitting either field emits the apply button's click, so keyboard and button share one path:
 * validate, save, then hide with the caller's callback. A failed check leaves the window open with
 * the typed text.
 */
#include "shop/notices/PopupUsername.h"

#include "app/model/PlayerName.h"
#include "app/model/User.h"
#include "table/base/AppLinks.h"

namespace shop {

void PopupUsername::Show(OnCallback applyCallback) {
    if (IsShowing())
        return;
    inputFirstname->SetText({});
    inputLastname->SetText({});
    const User* user = User::Instance;
    lastUsername->SetText(user ? user->firstname + " " + user->lastname : QString());
    infoText->SetText(SingletonLanguange::Get("Generic025"));
    // The callback is captured by value because the click comes after Show has returned.
    OnClick(btnApply, [this, applyCallback] {
        if (!ValidateUsername())
            return;
        SaveUsername();
        Hide(applyCallback);
    });
    for (InputField* field : {inputFirstname.Get(), inputLastname.Get()})
        field->onSubmit.Set(this, [this] { btnApply->onClick.Emit(); });
    Open();
}

bool PopupUsername::ValidateUsername() {
    const auto fault = PlayerName::Check(inputFirstname->Text(), inputLastname->Text());
    if (fault) {
        InputField* field = fault->inLastName ? inputLastname : inputFirstname;
        // Closing the dialog puts the focus back into the field that failed: the last name if the
        // fault lies there, otherwise the first.
        PopupManager::EPopupDialog().OKDialog({}, fault->title, fault->message,
                                              field->Guard([field] { field->Focus(); }));
    }
    return !fault;
}

void PopupUsername::SaveUsername() {
    if (!User::Instance)
        return;
    // Renamed before the refresh, so that the profile can pick up the new name.
    User::Instance->Rename(inputFirstname->Text(), inputLastname->Text());
    Call(table::AppLinks::Get().RefreshProfileName);
}

} // namespace shop
