/*
 * Slides the drawer between two marker positions, wires its tabs and side buttons, and times the
 * invitation to the side game. A side button hands its action to Hide, so the action starts after
 * the drawer has slid away. The invitation is a loop that waits, then asks StopCountdown whether
 * to wait once more; `counting` keeps a second loop from starting beside it.
 */
#include "table/popups/social/friends/PanelSocial.h"

#include "backend/popups/PopupWeb.h"
#include "table/base/TableScene.h"
#include "table/miniceme/MiniGameController.h"
#include "table/popups/social/room/PopupRoomInfo.h"
#include "table/topbar/UIController.h"

namespace table {

namespace {

void SetAdminPanel(bool visible) {
    if (UIController::Instance)
        UIController::Instance->SetAdminPanel(visible);
}

} // namespace

void PanelSocial::OnCreated() {
    container->Object().setProperty("inMenu", PIO::IsMenuScene());
    toggleGroupButton->Init();
    toggleGroupButton->OnChange.Set(this, [this](Toggle& tab) { ShowFriend(&tab == toggleRequest); });
    buttonBase->onClick.Set(this, [this] { Hide(); });

    const TableScene* scene = TableScene::Of(PIO::CurrentScene());
    OnSideClick(buttonRoomInfo, scene && scene->sideRoomInfo, [] {
        PopupManager::Get<PopupRoomInfo>().Show(PIO::currentRoom,
                                                TableHost::Get<SeatActions>().GetPlayerIds());
    });
    OnSideClick(buttonWeb, scene && scene->sideRules,
                [] { PopupManager::Get<backend::PopupWeb>().Show(backend::EnumWebPage::CusRules); });
    OnSideClick(buttonMiniGame, false, [this] { ShowMiniGame(); });
}

void PanelSocial::OnSideClick(Button* button, bool shown, OnCallback action) {
    button->SetActive(shown);
    button->onClick.Set(this, [this, action] { Hide(action); });
}

void PanelSocial::ShowFriend(bool requests) {
    // IsShowing reads this button's state, so it goes on before the slide starts and off only when
    // the closing slide has ended. The friends page is filled at the end of the slide.
    buttonBase->SetActive(true);
    SlideTo(*posSocialShow, [this, requests] { panelFriend->ShowContent(requests); });
}

void PanelSocial::Hide(OnCallback hideCallback) {
    if (!IsShowing())
        return Call(hideCallback);
    toggleGroupButton->SetAllTogglesOff();
    SlideTo(*posSocialHide, [this, hideCallback] {
        buttonBase->SetActive(false);
        Call(hideCallback);
    });
}

void PanelSocial::SlideTo(const Node& marker, OnCallback onEnd) {
    slide.Kill();
    slide = Animate(container).MoveX(marker.Position().x(), SlideSeconds).OnComplete(std::move(onEnd));
}

bool PanelSocial::MiniGameValid() {
    // The chips must exceed the table's largest buy-in: with a buyMax of 1000, a spectator with
    // 1000 chips does not qualify and one with 1001 does.
    return PIO::IsQiuQiuScene() && User::Instance && !IsSeated() && PIO::currentRoom &&
           User::Instance->chips > PIO::currentRoom->Limits(EnumGameType::QiuQiu).buyMax;
}

void PanelSocial::ShowHideButtonMiniGame(bool visible) {
    const TableScene* scene = TableScene::Of(PIO::CurrentScene());
    const MiniGameController* game = MiniGameController::Instance;
    const bool shown = visible && scene && scene->sideMiniGame && MiniGameValid() && game && game->HasShown();
    buttonMiniGame->SetActive(shown);
    // MiniGameValid has already checked User::Instance, so it can be read here. When the button is
    // hidden, the admin panel is left as it was.
    if (shown)
        SetAdminPanel(User::Instance->isAdmin);
}

void PanelSocial::StartCountDownMiniGame(double sec) {
    if (IsActive() && !counting)
        invitation = Start(InviteToMiniGame(sec));
}

void PanelSocial::OnDisabled() {
    // A countdown that is cut short gets settled here, and the result is dropped because there is
    // no loop to repeat.
    if (counting)
        StopCountdown();
}

bool PanelSocial::StopCountdown() {
    counting = false;
    const MiniGameController* game = MiniGameController::Instance;
    // Without a controller this call hides the button, since `shown` needs one, and the false
    // below ends the loop.
    if (!game || game->HasShown())
        ShowHideButtonMiniGame(true);
    else if (MiniGameValid())
        ShowMiniGame();
    else
        return IsActive();
    return false;
}

Routine PanelSocial::InviteToMiniGame(double sec) {
    // With `sec` at 30 and a player who first qualifies after 70 seconds, the checks at 30 and 60
    // repeat the wait and the one at 90 opens the game.
    do {
        counting = true;
        co_await Seconds(sec);
    } while (StopCountdown());
}

void PanelSocial::ShowMiniGame() {
    if (!MiniGameController::Instance || !MiniGameValid())
        return;
    SetAdminPanel(false);
    MiniGameController::Instance->ShowMiniCeme(Guard([this] { ShowHideButtonMiniGame(true); }));
}

} // namespace table
