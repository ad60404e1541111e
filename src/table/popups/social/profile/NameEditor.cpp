/*
 * Keeps the names as last shown beside the text in the input fields, and takes any difference
 * between them for an edit. Leave is the gate before the profile closes: it lets unchanged names
 * through, turns away a player without VIP, holds back faulty names, and otherwise asks whether to
 * save.
 */
#include "table/popups/social/profile/NameEditor.h"

#include "app/model/PlayerName.h"
#include "table/base/AppLinks.h"

namespace table {

void NameEditor::OnCreated() {
    for (InputField* input : {inputFirstName.Get(), inputLastName.Get()}) {
        input->SetFilter(Util::IsPlainCharacter);
        // An edit without VIP is stopped at the first changed character and not only on leaving.
        input->onValueChanged.Set(this, [this](const QString&) {
            if (IsModified())
                RefuseWithoutVip();
        });
    }
}

void NameEditor::Show(const QString& first, const QString& last, bool editable) {
    profileFirstName->SetText(first);
    profileLastName->SetText(last);
    SetProperty("editable", editable);
    // Restore copies these two into the input fields, so they must be set before it runs.
    firstName = first;
    lastName = last;
    Restore();
    // The filter may have left characters out, which is no change of the player's.
    firstName = inputFirstName->Text();
    lastName = inputLastName->Text();
}

bool NameEditor::IsModified() const {
    return inputFirstName->Text() != firstName || inputLastName->Text() != lastName;
}

void NameEditor::Restore() {
    // Set silently so that putting a name back does not set off the change handler above.
    inputFirstName->SetTextSilently(firstName);
    inputLastName->SetTextSilently(lastName);
}

bool NameEditor::RefuseWithoutVip(const OnCallback& then) {
    if (User::Instance && User::Instance->IsVip())
        return false;
    // The true below comes back at once, while the names are restored and `then` runs only when
    // the dialog is answered.
    PopupManager::EPopupDialog().OKDialog("Alert019", "Warning", {}, Guard([this, then] {
                                              Restore();
                                              Call(then);
                                          }));
    return true;
}

void NameEditor::Leave(const OnCallback& close) {
    if (!IsModified())
        return close();
    if (RefuseWithoutVip(close))
        return;

    PopupDialog& dialog = PopupManager::EPopupDialog();
    const QString first = inputFirstName->Text();
    const QString last = inputLastName->Text();
    // Faulty names cannot be saved. The field at fault gets the focus, and Discard puts the old
    // names back but leaves the profile open.
    if (const auto fault = PlayerName::Check(first, last)) {
        (fault->inLastName ? inputLastName : inputFirstName)->Focus();
        return dialog.GenericDialog("Alert025", "Warning", {}, {"Discard", Guard([this] { Restore(); })}, {},
                                    {"OK", {}});
    }
    const auto save = [first, last, close] {
        User::Instance->Rename(first, last);
        Call(AppLinks::Get().RefreshProfileName);
        close();
    };
    // Cancel returns to editing, and Discard closes without saving. User::Instance is set here,
    // because RefuseWithoutVip would have returned true without it.
    dialog.GenericDialog({}, "Confirmation", "Name has been modified", {"Cancel", {}}, {"Discard", close},
                         {"Save", User::Instance->Guard(save)});
}

} // namespace table
