#pragma once

// The buttons in the top left corner of every table, and the one way out of it. A table makes its bar with
// Instantiate<UIController>(root).

#include "app/ui/widgets/ToolTips.h"
#include "table/popups/PopupExitRoom.h"

namespace table {

class UIController : public Component, public Single<UIController> {
public:
    static constexpr auto Template = "table/topbar/UIController.qml";
    using Component::Component;

    // Opens the leave-table menu.
    void OnHomeClicked();
    // Asks for the room list, closes the table connection, with no disconnect dialog, and loads the menu.
    static void BackToLobby();
    static void BackDialog(const QString& message, bool canCancel);

    void TakeScreenShot();
    // The room admin's button for the betting rule.
    void ShowHideButtonAdmin(bool visible, const QString& tips = {});
    // A version of 0 keeps the one shown.
    void SetAdminPanel(bool visible, int dllVersion = 0);
    // The banner of a running event; web builds have none.
    void ShowEvent(const QString& eventName, const QDateTime& endDateUtc);
    void HideToggleButtons() { toggleMenu->SetOn(false); }

    Ref<ToolTips> tipsBtnAdmin = Bind("tipsBtnAdmin");

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    // The drawer closes before `action` runs.
    void OnDrawerClick(Button* button, OnCallback action);
    static void Leave(ExitChoice choice);
    Routine TakeScreenshotAndSave();

    Ref<Button> buttonHome = Bind("buttonHome");
    Ref<Toggle> toggleMenu = Bind("toggleMenu");
    Ref<Node> toggleButtons = Bind("toggleButtons");
    Ref<Button> buttonSetting = Bind("buttonSetting");
    Ref<Button> buttonLayout = Bind("buttonLayout");
    Ref<Button> buttonRoomInfo = Bind("buttonRoomInfo");
    Ref<Button> buttonHelp = Bind("buttonHelp");
    Ref<Button> btnScreenShot = Bind("btnScreenShot");
    Ref<Button> buttonAdmin = Bind("buttonAdmin");
    Ref<Node> adminPanel = Bind("adminPanel");
    Ref<Button> btnAdminChat = Bind("btnAdminChat");
    Ref<Label> dllVersionText = Bind("dllVersionText");
    Ref<Node> posEvent = Bind("posEvent");
};

} // namespace table
