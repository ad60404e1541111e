/*
 * Runs the menu scene: it wires the buttons on creation, starts the arrival or shows the bare
 * tiles, and then answers clicks and the back key. The tiles, the QiuQiu rooms and the chat share
 * one space, so switching hides all three before showing one, and MenuControl then sets which of
 * the two navigation buttons remain. Leaving the scene closes the reward connection, and logging
 * out clears what the device keeps about the player.
 */
#include "lobby/menu/MenuController.h"

#include "app/ui/loading/SingletonLoading.h"
#include "backend/StaticObject.h"
#include "backend/auth/SingletonAuth.h"
#include "lobby/menu/Notification.h"
#include "platform/device/Device.h"
#include "shop/notices/PopupUGC.h"
#include "shop/rewards/PopupGift.h"
#include "shop/store/PopupShop.h"
#include "table/base/OwnSeat.h"
#include "table/base/SharedSettings.h"

#include <QGuiApplication>

namespace lobby {

using platform::Device;

void MenuController::OnCreated() {
    // Answers keys alone.
    KeepTheLoopAwake(false);
    // Created here and not bound from the template. It has to exist before the arrival, because
    // ShowMenu loads the friends through it.
    panelSocial = Instantiate<table::PanelSocial>(node);
    lobbyMenu->onGameSelect.Set(this, [this](EnumGameType game) { GameSelect(game); });
    btnMenu->onClick.Set(this, [this] { ShowGame(); });
    btnChat->onClick.Set(this, [this] { ShowChat(); });
    profileBar->btnFreeChips->onClick.Set(this, [this] { OnFreeChipsClicked(); });
    // A phone puts the app aside and brings it back; a window that merely loses the focus does neither.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &node,
                     Guard([this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationSuspended) {
                             suspended = true;
                             core::Log() << "Application pause";
                         } else if (state == Qt::ApplicationActive && std::exchange(suspended, false)) {
                             // Clearing the flag while testing it logs one return for each pause;
                             // becoming active without a suspension before it logs nothing.
                             core::Log() << "Application active";
                         }
                     }));
}

void MenuController::OnStart() {
    table::OwnSeat::Leave();
    backend::StaticObject::ResetHasLoading();
    // The editor can start this scene without a signed-in user. It then gets the tiles alone, with
    // no player data and no arrival.
    if (User::Instance || !Device::IsEditor())
        LoadPlayer();
    else
        ShowGame();
}

void MenuController::OnFrame() {
    if (Input::KeyPressed(Qt::Key_Escape))
        OnBackKey();
}

void MenuController::OnDestroyed() {
    // PIO may already be gone when the menu is destroyed, for instance as the app closes.
    if (PIO::Instance)
        PIO::Rewards().DisconnectReward();
}

void MenuController::ShowGame() {
    HidePanels();
    lobbyMenu->Show();
    // The tiles are where btnMenu leads, so it is hidden here and the chat button stays.
    MenuControl(false, true);
}

void MenuController::GameSelect(EnumGameType game) {
    if (game == EnumGameType::QiuQiu)
        return ShowLobbyQiuQiu();
    // The levels are part of lobbyMenu itself, so the panels are not switched, but btnMenu appears
    // as the way back to the tiles.
    lobbyMenu->ShowLevel(game);
    MenuControl(true, true);
}

void MenuController::ShowLobbyQiuQiu() {
    HidePanels();
    lobbyQiuQiu->Show();
    MenuControl(true, true);
}

void MenuController::ShowChat() {
    if (Settings::GetInt(table::ChatConsentSetting) == 1)
        return ChatShow();
    // Consent is stored on agreement only, so a player who closes the window is asked again next
    // time.
    const auto onAgree = [this] {
        Settings::SetInt(table::ChatConsentSetting, 1);
        ChatShow();
    };
    PopupManager::Get<shop::PopupUGC>().Show(Guard(onAgree));
}

void MenuController::ChatShow() {
    HidePanels();
    lobbyChat->Show();
    MenuControl(true, false);
}

void MenuController::HidePanels() {
    lobbyMenu->Hide();
    lobbyQiuQiu->Hide();
    lobbyChat->Hide();
}

void MenuController::MenuControl(bool game, bool chat) {
    btnMenu->SetActive(game);
    btnChat->SetActive(chat);
}

void MenuController::OnFreeChipsClicked() {
    if (PIO::isWeb)
        claims->GetFreeChips();
    else
        PopupManager::Get<shop::PopupGift>().Show();
}

// The order of the tests matters. An open shop swallows the key; any dialog but the exit question
// is closed by it; otherwise the exit question is asked. isExiting tells that question from other
// dialogs, and its cancel callback resets it. On the web the flag stays false and no question
// appears.
void MenuController::OnBackKey() {
    if (PopupManager::IsShowing<shop::PopupShop>())
        return;
    if (!isExiting && PopupManager::IsShowing<PopupDialog>())
        return PopupManager::EPopupDialog().Hide();
    isExiting = !Device::IsWeb();
    if (isExiting)
        PopupManager::EPopupDialog().OKCancel(
            {}, "Confirmation", "Exit Game?", [] { Engine::Current().Quit(); },
            Guard([this] { isExiting = false; }));
}

void MenuController::LogoutPlayer() {
    // Set before signing out, so that it already holds while the sign-out and the change of scene
    // run.
    PIO::IsLoggingOut = true;
    backend::SingletonAuth::SignOutUser();
    // These belong to the device, and would tell the next player of this one.
    Notification::Cancel();
    Settings::DeleteKey(backend::LeaderboardData::oldRankKey);
    SingletonLoading::Get().LoadScene(EnumScene::SceneAuth, "Signing out");
}

} // namespace lobby
