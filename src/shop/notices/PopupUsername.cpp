#include "shop/notices/PopupUsername.h"

#include "app/model/User.h"
#include "platform/device/Settings.h"
#include "table/base/AppLinks.h"

#include <QRegularExpression>

namespace shop {

namespace {

constexpr int ShortestName = 3;
constexpr int LongestName = 10;

bool IsAlphanumeric(const QString& name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[a-zA-Z0-9]*"));
    return pattern.match(name).hasMatch();
}

bool Refuse(const QString& title, const QString& message, InputField& field) {
    PopupManager::EPopupDialog().OKDialog({}, title, message, field.Guard([&field] { field.Focus(); }));
    return false;
}

} // namespace

void PopupUsername::Show(OnCallback applyCallback) {
    if (IsShowing())
        return;
    inputFirstname->SetText({});
    inputLastname->SetText({});
    const User* user = User::Instance;
    lastUsername->SetText(user ? user->firstname + " " + user->lastname : QString());
    infoText->SetText(SingletonLanguange::Get("Generic025"));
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
    const QString first = inputFirstname->Text();
    if (first.isEmpty())
        return Refuse("Information", "Firstname tidak boleh kosong", *inputFirstname);
    if (first.size() < ShortestName || first.size() > LongestName)
        return Refuse("Information", "Firstname minimal 3 character, maksimal 10 character", *inputFirstname);
    if (!IsAlphanumeric(first))
        return Refuse("Warning", "Firstname hanya diperbolehkan alphanumeric", *inputFirstname);
    if (!IsAlphanumeric(inputLastname->Text()))
        return Refuse("Warning", "Lastname hanya diperbolehkan alphanumeric", *inputLastname);
    return true;
}

void PopupUsername::SaveUsername() {
    User* user = User::Instance;
    if (!user)
        return;
    user->firstname = inputFirstname->Text();
    user->lastname = inputLastname->Text();
    platform::Settings::SetString(user->connectId + "firstname", user->firstname);
    platform::Settings::SetString(user->connectId + "lastname", user->lastname);
    Call(table::AppLinks::Get().RefreshProfileName);
}

} // namespace shop
