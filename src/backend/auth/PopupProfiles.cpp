/*
 * Lets the player pick or create a local profile and hands the resulting session to the caller, or
 * nullopt when the window is closed. Choose stores the client, the provider and the callback
 * before Show, since the one window is reused for both providers. Creating a profile leads
 * straight into SignIn, so both ways end in Finish. The requests share one callback scope, and
 * SetBusy holds back input while a create or sign-in is under way.
 */
#include "backend/auth/PopupProfiles.h"

#include "app/model/Enums.h"
#include "app/ui/popups/PopupManager.h"

namespace backend {

using namespace app;
using platform::LocalProfile;

void PopupProfiles::Choose(platform::ProfileClient& profiles, const QString& provider,
                           platform::OnProfileChosen onChosen) {
    PopupProfiles& popup = PopupManager::Get<PopupProfiles>();
    popup.profiles = &profiles;
    popup.provider = provider;
    popup.onChosen = std::move(onChosen);
    popup.Show();
}

void PopupProfiles::OnCreated() {
    inputName->SetProperty("maximumLength", platform::ProfileClient::MaxNameLength);
    // Passes the current state back in, just to work out again whether the new text allows a
    // profile to be created.
    inputName->onValueChanged.Set(this, [this](const QString&) { SetBusy(busy); });
    inputName->onSubmit.Set(this, [this] { Create(); });
    OnClick(btnCreate, [this] { Create(); });
}

void PopupProfiles::Show() {
    const bool facebook = provider == EnumName(EnumLoginType::fb);
    notice->SetText(
        SingletonLanguange::Get("ProfilesNotice", QString(facebook ? "Facebook" : "Google Play Games")));
    inputName->SetText({});
    errorText->SetText({});
    emptyText->SetActive(false);
    rows.ResetAll();
    // Must follow the clearing of the name: the create button is worked out from the text, so it
    // starts disabled.
    SetBusy(false);
    Open();
    covering.Emit(true);
    profiles->List(provider,
                   {&requests.Owner(), Guard([this](const std::vector<LocalProfile>& known) { List(known); }),
                    ShowError()});
}

void PopupProfiles::List(const std::vector<LocalProfile>& known) {
    emptyText->SetActive(known.empty());
    for (const LocalProfile& profile : known) {
        ProfileRow& row = rows.GetPooledItem();
        row.SetText(profile.name);
        row.SetActive(true);
        // The id is copied into the handler, as the list it comes from does not outlive the
        // answer.
        OnClick(&row, [this, id = profile.id] { SignIn(id); });
    }
}

void PopupProfiles::Create() {
    // Submitting from the input field comes here without touching the button, so the button's
    // state is checked to refuse a blank name or a second request.
    if (!TakesInput() || !btnCreate->Interactable())
        return;
    SetBusy(true);
    // Trims the ends and folds inner runs of white space, so "  Ann   Lee " is sent as "Ann Lee".
    profiles->Create(
        provider, inputName->Text().simplified(),
        {&requests.Owner(), Guard([this](const LocalProfile& made) { SignIn(made.id); }), ShowError()});
}

void PopupProfiles::SignIn(const QString& id) {
    SetBusy(true);
    profiles->SignIn(provider, id,
                     {&requests.Owner(),
                      Guard([this](const platform::ProfileSession& session) { Finish(session); }),
                      ShowError()});
}

void PopupProfiles::Finish(const std::optional<platform::ProfileSession>& session) {
    // Answers still on their way are dropped first, so none of them can act on a window whose
    // choice is made. The callback is copied into the handler below, out of reach of a later
    // Choose.
    requests.DropAll();
    Hide([session, answer = onChosen] { answer(session); });
}

void PopupProfiles::SetBusy(bool on) {
    busy = on;
    scrollView->SetInteractable(!busy);
    btnCreate->SetInteractable(!busy && !inputName->Text().trimmed().isEmpty());
}

std::function<void(const platform::ServiceError&)> PopupProfiles::ShowError() {
    return Guard([this](const platform::ServiceError& error) {
        const bool unreachable = error.code == protocol::error::NetworkIssue;
        errorText->SetText(unreachable ? SingletonLanguange::Get("Alert004") : error.message);
        // Input comes back with the typed name still in the field, so the player can correct it or
        // try again.
        SetBusy(false);
    });
}

} // namespace backend
