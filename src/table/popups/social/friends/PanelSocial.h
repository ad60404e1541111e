#pragma once

// The drawer at the right edge of the menu and of every table. Its tabs open the friends panel; at a table
// further buttons stand beside them, and it invites a spectator to the side game.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/popups/social/friends/PanelFriend.h"

namespace table {

class PanelSocial : public Component, public Single<PanelSocial> {
public:
    static constexpr auto Template = "table/popups/social/friends/PanelSocial.qml";
    using Component::Component;

    // From the start of opening to the end of closing.
    bool IsShowing() const { return buttonBase->IsActive(); }
    // On a closed drawer the callback runs at once.
    void Hide(OnCallback hideCallback = {});

    // The button shows only to a player who may play the side game and has seen it once.
    void ShowHideButtonMiniGame(bool visible);
    // Opens the side game after that long, or after as many times that as the player takes to qualify.
    void StartCountDownMiniGame(double sec);

    const Ref<PanelFriend> panelFriend = Bind("panelFriend");

private:
    void OnCreated() override;
    void OnDisabled() override;

    void ShowFriend(bool requests);
    void SlideTo(const Node& marker, OnCallback onEnd);
    void OnSideClick(Button* button, bool shown, OnCallback action);

    static bool MiniGameValid();
    Routine InviteToMiniGame(double sec);
    // Ends a countdown: the side game or its button, or true when the player does not qualify yet and the
    // countdown is to run again.
    bool StopCountdown();
    void ShowMiniGame();

    Ref<Node> container = Bind("container");
    Ref<Node> posSocialShow = Bind("posSocialShow");
    Ref<Node> posSocialHide = Bind("posSocialHide");
    Ref<Button> buttonBase = Bind("buttonBase");
    Ref<CustomToggleGroup> toggleGroupButton = Bind("panelButton");
    Ref<Toggle> toggleRequest = Bind("toggleRequest");
    Ref<Button> buttonRoomInfo = Bind("buttonRoomInfo");
    Ref<Button> buttonMiniGame = Bind("buttonMiniGame");
    Ref<Button> buttonWeb = Bind("buttonWeb");
    Tween slide;
    RoutineHandle invitation;
    bool counting = false;
};

} // namespace table
