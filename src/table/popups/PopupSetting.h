#pragma once

// The settings window. Sound and language are always there; over a table it adds that table's switches, and
// in the menu the controls for the account and the app.

#include "table/popups/TablePopup.h"

namespace table {

class PopupSetting : public Popup, public Single<PopupSetting> {
public:
    static constexpr auto Template = "table/popups/PopupSetting.qml";
    explicit PopupSetting(Node& node);

    void Show();

private:
    void OnOpened() override { ReadSwitches(); }

    void BindPages();
    void BindLinks();
    void BindSwitches();
    void OnSwitch(Toggle* toggle, std::function<void(bool)> handler);

    void ReadSwitches();
    void ShowControlsOfScene();
    void ShowPage(const Node* page);
    void ShowLanguage();
    void ChooseLanguage(EnumLanguange language);
    void ToggleRotateSitChange(bool value);
    void ResetTips();

    Ref<Node> contentMain = Bind("contentMain");
    Ref<Node> contentLanguage = Bind("contentLanguage");
    Ref<Node> contentSound = Bind("contentSound");
    Ref<Button> btnBack = Bind("btnBack");
    Ref<Button> btnSound = Bind("btnSound");
    Ref<Button> btnLanguange = Bind("btnLanguange");
    Ref<Button> btnId = Bind("btnId");
    Ref<Button> btnEn = Bind("btnEn");
    Ref<Button> btnSupport = Bind("btnSupport");
    Ref<Button> btnLogout = Bind("btnLogout");
    Ref<Button> btnVersion = Bind("btnVersion");
    Ref<Button> btnReset = Bind("btnReset");
    Ref<Button> btnNetwork = Bind("btnNetwork");
    Ref<Button> btnPrivacy = Bind("btnPrivacy");
    Ref<Button> btnTerms = Bind("btnTerms");
    // In the order of SoundCategory.
    std::vector<Ref<Toggle>> soundSwitches = BindAll<Toggle>("toggleSound");
    Ref<Toggle> toggleTopChat = Bind("toggleTopChat");
    Ref<Toggle> toggleRotateSit = Bind("toggleRotateSit");
};

} // namespace table
