/*
 * Shows two controls while the player holds a seat; the caller hands over the stand-up action at
 * each showing.
 */
#pragma once

// A seated Gaple player's only buttons: emoji and stand up.

#include "games/table/PanelPopups.h"

namespace games {

class BetControllerGaple : public Component, public Single<BetControllerGaple> {
public:
    using Component::Component;

    void ShowBet(OnCallback standCallback) {
        buttonStand->onClick.Set(this, std::move(standCallback));
        SetActive(true);
    }

    void HideBet() {
        // Switched off before the panel goes, so the next showing starts with the toggle off.
        toggleEmoji->SetOn(false);
        SetActive(false);
    }

    // Neither showing nor hiding the panel changes this state.
    void SetButtonStand(bool interactable) { buttonStand->SetInteractable(interactable); }

private:
    void OnCreated() override {
        BindEmojiPicker(*toggleEmoji);
        HideBet();
    }

    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> buttonStand = Bind("buttonStand");
};

} // namespace games
