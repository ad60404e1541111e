#pragma once

// Stands where a provider's own sign-in screen would: the player picks one of this device's local profiles,
// or makes one by name.

#include "app/ui/popups/Popup.h"
#include "platform/providers/LocalProviders.h"

namespace backend {

class ProfileRow : public engine::Button {
public:
    static constexpr auto Template = "backend/auth/ProfileRow.qml";
    using Button::Button;
};

class PopupProfiles : public app::Popup, public engine::Single<PopupProfiles> {
public:
    static constexpr auto Template = "backend/auth/PopupProfiles.qml";
    using Popup::Popup;

    // A platform::ProfileChooser.
    static void Choose(platform::ProfileClient& profiles, const QString& provider,
                       platform::OnProfileChosen onChosen);

    // Tells when the window comes over the app, as a provider's own screen would, and when it has gone.
    static inline core::Signal<bool> covering;

private:
    template <class T>
    using Ref = engine::Ref<T>;

    void OnCreated() override;
    void OnOpened() override { inputName->Focus(); }
    void OnClosed() override { covering.Emit(false); }
    void OnCloseClicked() override { Finish(std::nullopt); }

    void Show();
    void List(const std::vector<platform::LocalProfile>& known);
    void Create();
    void SignIn(const QString& id);
    void Finish(const std::optional<platform::ProfileSession>& session);
    void SetBusy(bool on);
    // Shows the service's refusal and takes input again.
    std::function<void(const platform::ServiceError&)> ShowError();

    Ref<engine::Label> notice = Bind("notice");
    Ref<engine::Label> emptyText = Bind("emptyText");
    Ref<engine::Label> errorText = Bind("errorText");
    Ref<engine::ScrollView> scrollView = Bind("scrollView");
    Ref<engine::InputField> inputName = Bind("inputName");
    Ref<engine::Button> btnCreate = Bind("btnCreate");
    engine::Pool<ProfileRow> rows{scrollView->content, "profile_", {}};

    platform::ProfileClient* profiles = nullptr;
    QString provider;
    platform::OnProfileChosen onChosen;
    core::CallbackScope requests;
    bool busy = false;
};

} // namespace backend
