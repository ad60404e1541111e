/*
 * Binds all buttons and switches once, at construction, and at each Show loads their state and
 * picks the controls that fit the scene. Sound, chat and seat switches act at once, with no apply
 * step. The stored settings are the source of truth, and the switches are read from them again
 * once the window has opened.
 */
#include "table/popups/PopupSetting.h"

#include "backend/popups/PopupUpdate.h"
#include "backend/popups/PopupWeb.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "table/base/AppLinks.h"
#include "table/base/SharedSettings.h"
#include "table/base/TableScene.h"

namespace table {

using platform::Settings;

namespace {

// ResetTips deletes just these keys, so a new tip must have its key added here to be reset as
// well.
constexpr std::array TipSettings{TutorialDoneSetting, "promo", "nopromo", "promo0", "promo1", "promo2"};

} // namespace

PopupSetting::PopupSetting(Node& node) : Popup(node) {
    BindPages();
    BindLinks();
    BindSwitches();
}

void PopupSetting::BindPages() {
    OnClick(btnBack, [this] { ShowPage(contentMain); });
    OnClick(btnSound, [this] { ShowPage(contentSound); });
    OnClick(btnLanguange, [this] { ShowPage(contentLanguage); });
    OnClick(btnId, [this] { ChooseLanguage(EnumLanguange::id); });
    OnClick(btnEn, [this] { ChooseLanguage(EnumLanguange::en); });
}

// The AppLinks members are looked up at each click, not here, so they may be set after this window
// is built.
void PopupSetting::BindLinks() {
    OnClick(btnSupport, [this] {
        Hide(false, [] { Call(AppLinks::Get().ShowSupport, EnumSupportType::general, QString()); });
    });
    OnClick(btnLogout, [this] {
        // The settings window stays open behind the question and closes only on confirmation.
        PopupManager::EPopupDialog().OKCancel("Confirm002", "Confirmation", {},
                                              Guard([this] { Hide(false, AppLinks::Get().LogoutPlayer); }));
    });
    OnClick(btnVersion, [this] { Hide(true, [] { PopupManager::Get<backend::PopupUpdate>().ShowInfo(); }); });
    OnClick(btnNetwork, [this] { Hide(AppLinks::Get().ShowNetwork); });
    // The two web pages open without hiding the settings.
    OnClick(btnPrivacy, [] { PopupManager::Get<backend::PopupWeb>().Show(backend::EnumWebPage::Privacy); });
    OnClick(btnTerms, [] { PopupManager::Get<backend::PopupWeb>().Show(backend::EnumWebPage::Terms); });
    OnClick(btnReset, [this] { ResetTips(); });
}

void PopupSetting::BindSwitches() {
    // The category's number is the switch's index, and at() throws if the template has fewer
    // switches than there are categories.
    for (const SoundCategory category : EnumValues<SoundCategory>())
        OnSwitch(soundSwitches.at(ToInt(category)), [category](bool on) {
            Audio::Apply(category, on);
            // Runs on both turns of the timer switch, on as well as off.
            if (category == SoundCategory::timer)
                TableHost::Get<SeatActions>().StopTickSound();
        });
    OnSwitch(toggleTopChat, [](bool on) { TableHost::Get<TableMenu>().ShowChatTicker(on); });
    OnSwitch(toggleRotateSit, [this](bool on) { ToggleRotateSitChange(on); });
}

void PopupSetting::OnSwitch(Toggle* toggle, std::function<void(bool)> handler) {
    toggle->onValueChanged.Set(this, [this, handler](bool on) {
        // A switch flipped while the window takes no input stores nothing. OnOpened therefore
        // reads the switches again, which undoes a flip made during the opening.
        if (TakesInput())
            handler(on);
    });
}

void PopupSetting::Show() {
    if (IsShowing())
        return;
    ShowLanguage();
    ReadSwitches();
    ShowControlsOfScene();
    ShowPage(contentMain);
    Open();
}

void PopupSetting::ReadSwitches() {
    for (const SoundCategory category : EnumValues<SoundCategory>())
        soundSwitches.at(ToInt(category))->SetOnSilently(Audio::Enabled(category));
    // The chat key records the off state, so 0 shows its switch on, while for seat rotation 1
    // means on.
    toggleTopChat->SetOnSilently(Settings::GetInt(TopChatOffSetting) == 0);
    toggleRotateSit->SetOnSilently(Settings::GetInt(RotateSitSetting) == 1);
}

void PopupSetting::ShowControlsOfScene() {
    // A null scene means this is no table, and both table switches are then left out.
    const TableScene* scene = TableScene::Of(PIO::CurrentScene());
    toggleTopChat->SetActive(scene != nullptr);
    toggleRotateSit->SetActive(scene && scene->rotatesSeats);
    for (Button* button : {btnLogout, btnVersion, btnReset})
        button->SetActive(PIO::IsMenuScene());
    for (Button* button : {btnNetwork, btnPrivacy, btnTerms})
        button->SetActive(PIO::IsMenuScene() && platform::Device::IsAndroid());
}

// The page is matched by its node, so it must be one of the three listed here, or all of them go
// dark.
void PopupSetting::ShowPage(const Node* page) {
    for (Node* content : {contentMain, contentLanguage, contentSound})
        content->SetActive(content == page);
    btnBack->SetActive(page != contentMain);
}

void PopupSetting::ShowLanguage() {
    const bool english = SingletonLanguange::GetCurrentLanguage() == EnumLanguange::en;
    SetProperty("english", english);
    btnLanguange->SetText(english ? "LANGUAGE" : "BAHASA");
}

void PopupSetting::ChooseLanguage(EnumLanguange language) {
    SingletonLanguange::InitLanguage(language);
    ShowLanguage();
    ShowPage(contentMain);
}

void PopupSetting::ToggleRotateSitChange(bool value) {
    Settings::SetInt(RotateSitSetting, value ? 1 : 0);
    // The table is told only when its own state differs, while the setting is written in either
    // case.
    if (QiuQiuOptions& host = TableHost::Get<QiuQiuOptions>(); host.RotateSit() != value)
        host.SetRotateSit(value);
    PopupManager::EPopupToast().ShowFormatted("Generic026", {value ? "active" : "not active"});
}

void PopupSetting::ResetTips() {
    for (const char* key : TipSettings)
        Settings::DeleteKey(key);
    Hide(true, [] { PopupManager::EPopupDialog().OKDialog("Alert029", "Information"); });
}

} // namespace table
