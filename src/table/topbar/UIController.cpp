/*
 * Wires the bar's buttons to windows and to the services of the current table, and leads back to
 * the menu. OnCreated connects the handlers; OnStart then shows the buttons that the scene
 * supports. Home and Escape open the exit window, whose choice goes to Leave, which stands up,
 * leaves or looks for another room. BackToLobby does the actual return: room list first, then the
 * connection, then the menu scene.
 */
#include "table/topbar/UIController.h"

#include "app/ui/loading/SingletonLoading.h"
#include "backend/RoomCatalogue.h"
#include "backend/StaticObject.h"
#include "engine/Stage.h"
#include "protocol/tables/QiuQiu.h"
#include "table/base/TableScene.h"
#include "table/objects/scenery/TopEvent.h"
#include "table/popups/PopupAdmin.h"
#include "table/popups/PopupLayout.h"
#include "table/popups/PopupRule.h"
#include "table/popups/PopupSetting.h"
#include "table/topbar/Gallery.h"

using namespace protocol::literals;

namespace table {

namespace {

constexpr double AdminTipSeconds = 5;

// A guest's place lies beyond the room's seats. Where seats are numbered in steps, beyond the highest seat
// number rather than the seat count, which would leave the last seats unable to stand up from the menu.
bool CanStandUp(const Room& room) {
    const TableScene* known = TableScene::Of(PIO::CurrentScene());
    // A scene without an entry falls back to a default TableScene, whose values then decide.
    const TableScene scene = known ? *known : TableScene{};
    return scene.canStand && scene.IsSeat(PIO::userSitNo, room.max);
}

void ChooseLayout() {
    PopupManager::Get<PopupLayout>().Show(
        TableHost::Get<QiuQiuOptions>().CurrentLayout(),
        [](EnumLayout layout) { TableHost::Get<QiuQiuOptions>().ChangeLayout(layout); });
}

void ChooseRule() {
    PopupManager::Get<PopupRule>().Show(
        [](EnumBetRule rule) { PIO::Send<protocol::qiuqiu::ChooseRule>("rule"_f = rule); });
}

} // namespace

void UIController::OnCreated() {
    // Answers keys alone.
    KeepTheLoopAwake(false);
    buttonHome->onClick.Set(this, [this] { OnHomeClicked(); });
    // The drawer follows the toggle. HideToggleButtons therefore switches the toggle rather than
    // hiding the node, which keeps the two in step.
    toggleMenu->onValueChanged.Set(this, [this](bool on) { toggleButtons->SetActive(on); });
    OnDrawerClick(buttonSetting, [] { PopupManager::Get<PopupSetting>().Show(); });
    OnDrawerClick(buttonLayout, ChooseLayout);
    OnDrawerClick(buttonRoomInfo, [] { TableHost::Get<TableMenu>().ShowRoomInfo(); });
    OnDrawerClick(buttonHelp, [] { TableHost::Get<TableMenu>().ShowHelp(); });
    OnDrawerClick(buttonAdmin, ChooseRule);
    OnDrawerClick(btnAdminChat, [] { PopupManager::Get<PopupAdmin>().Show(); });
    btnScreenShot->onClick.Set(this, [this] { TakeScreenShot(); });

    toggleButtons->SetActive(false);
    ShowHideButtonAdmin(false);
    // With no user loaded the panel starts hidden.
    SetAdminPanel(User::Instance && User::Instance->isAdmin);
}

void UIController::OnStart() {
    // Without an entry for the scene, all three buttons are hidden. The current room is looked at
    // just this once, so a room set later does not bring the room information button back.
    const TableScene* scene = TableScene::Of(PIO::CurrentScene());
    buttonLayout->SetActive(scene && scene->layouts);
    buttonRoomInfo->SetActive(scene && scene->barRoomInfo && PIO::currentRoom);
    buttonHelp->SetActive(scene && scene->barHelp);
}

void UIController::OnFrame() {
    // Escape takes the same path as the home button: it opens the exit window and does not leave
    // by itself.
    if (Input::KeyPressed(Qt::Key_Escape))
        OnHomeClicked();
}

void UIController::OnDrawerClick(Button* button, OnCallback action) {
    button->onClick.Set(this, [this, action] {
        HideToggleButtons();
        action();
    });
}

void UIController::OnHomeClicked() {
    HideToggleButtons();
    // With no room the table is being left already.
    if (!PIO::currentRoom)
        return;
    // Whether the user is seated decides both the question asked and the caption for standing up,
    // which is empty for a guest.
    const bool seated = CanStandUp(*PIO::currentRoom);
    PopupManager::Get<PopupExitRoom>().Show(
        Leave, SingletonLanguange::Get(seated ? "Confirm001" : "Confirm009"),
        seated ? SingletonLanguange::Get("BERDIRI") : QString(), SingletonLanguange::Get("KELUARKEMENU"),
        SingletonLanguange::Get("GANTIROOM"));
}

void UIController::Leave(ExitChoice choice) {
    // Checked again because the room may have gone while the window was open, and changing rooms
    // reads its id.
    if (!PIO::currentRoom)
        return;
    switch (choice) {
    case ExitChoice::Close: return;
    case ExitChoice::Stand: return TableHost::Get<SeatActions>().PlayerStand();
    case ExitChoice::Exit: return TableHost::Get<SeatActions>().PlayerLeft();
    case ExitChoice::ChangeRoom:
        return backend::StaticObject::FindMeRoom(PIO::LastGameType, PIO::LevelLast,
                                                 QString(PIO::currentRoom->roomid));
    }
}

void UIController::BackToLobby() {
    // A table closes once its last person has gone, and the lobby then keeps what it last heard of it. So the
    // room list is asked for before the table connection closes, to reach the service while the room still
    // shows the rounds played and the highest pot.
    if (const RoomPtr room = PIO::currentRoom; room && PIO::client)
        PIO::Catalogue().UpdateRoomList(room->GameType(), {});
    PIO::ResetConnection(true, false, true);
    // The menu scene is loaded from the callback, after the loading display has been started with
    // the same text.
    SingletonLoading::Get().LoadPercent("Preparing lobby", [] {
        SingletonLoading::Get().LoadScene(EnumScene::SceneMenu, "Preparing lobby");
    });
}

void UIController::BackDialog(const QString& message, bool canCancel) {
    // An empty caption stands for no cancel choice, leaving OK, which goes to the lobby.
    PopupManager::EPopupDialog().GenericDialog({}, "Confirmation", message,
                                               {canCancel ? "Cancel" : QString()}, {}, {"OK", BackToLobby});
}

void UIController::TakeScreenShot() {
    // Closed before the question appears, so the open drawer is not in the picture.
    HideToggleButtons();
    PopupManager::EPopupDialog().OKCancel("Alert037", "Confirmation", {},
                                          Guard([this] { Start(TakeScreenshotAndSave()); }));
}

Routine UIController::TakeScreenshotAndSave() {
    // One frame passes before the capture, giving the confirmed dialog time to leave the stage.
    co_await NextFrame();
    // A failed save shows no message to the user; Gallery writes it to the log.
    if (Gallery::Save(Engine::Current().GetStage().Capture()))
        PopupManager::EPopupToast().Show({}, "Image saved to gallery");
}

void UIController::ShowHideButtonAdmin(bool visible, const QString& tips) {
    buttonAdmin->SetActive(visible);
    // Tips matter only when the button is shown; an empty text shows it without one.
    if (visible && !tips.isEmpty())
        tipsBtnAdmin->Show(tips, AdminTipSeconds);
}

void UIController::ShowEvent(const QString& eventName, const QDateTime& endDateUtc) {
    if (!PIO::isWeb)
        TopEvent::Get().ShowEvent({}, posEvent->Position(), eventName, endDateUtc);
}

void UIController::SetAdminPanel(bool visible, int dllVersion) {
    if (dllVersion > 0)
        dllVersionText->SetText(QString::number(dllVersion));
    adminPanel->SetActive(visible);
    // The chat button needs a mobile build as well as the admin panel.
    btnAdminChat->SetActive(visible && PIO::isMobile);
}

} // namespace table
