#pragma once

// The menu scene. It loads the player, leads through what is due on arrival (MenuArrival.cpp), and switches
// between the game tiles, the room list and the chat.

#include "app/ui/effects/CityBackground.h"
#include "lobby/chat/LobbyChat.h"
#include "lobby/menu/FooterMessage.h"
#include "lobby/menu/RewardClaims.h"
#include "lobby/rooms/LobbyMenu.h"
#include "lobby/rooms/LobbyQiuQiu.h"
#include "table/popups/social/friends/PanelSocial.h"

namespace lobby {

class MenuController : public Component, public Single<MenuController> {
public:
    static constexpr auto Template = "lobby/menu/SceneMenu.qml";
    using Component::Component;

    // Reloads the signed-in player and runs the whole arrival.
    void LoadPlayer();
    void LogoutPlayer();

    void ShowGame();
    void ShowLobbyQiuQiu();
    // Asks for consent to the chat rules first.
    void ShowChat();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void GameSelect(EnumGameType game);
    void ChatShow();
    void HidePanels();
    void MenuControl(bool game, bool chat);
    void OnFreeChipsClicked();
    void OnBackKey();

    // The arrival, in its order. It does not wait for the three loads.
    void ShowMenu();
    void LoadInventory();
    void LoadShopItems(bool initBilling);
    void LoadMessages();
    void InitAchievements();
    void ShowWelcome();
    void CheckPromoReview();
    void CheckPremiumBonus();
    void CheckReview();

    bool suspended = false;
    Ref<CityBackground> background = Bind("background");
    Ref<FooterMessage> footer = Bind("footer");
    Ref<FpsText> fpsText = Bind("fpsText");
    Ref<ProfileBar> profileBar = Bind("profileBar");
    Ref<LobbyMenu> lobbyMenu = Bind("lobbyMenu");
    Ref<LobbyQiuQiu> lobbyQiuQiu = Bind("lobbyQiuQiu");
    Ref<LobbyChat> lobbyChat = Bind("lobbyChat");
    Ref<Button> btnMenu = Bind("btnMenu");
    Ref<Button> btnChat = Bind("btnChat");
    Ref<RewardClaims> claims = BindSelf();
    Ref<table::PanelSocial> panelSocial;
    bool isExiting = false;
};

} // namespace lobby
