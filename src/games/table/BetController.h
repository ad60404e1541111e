#pragma once

// The one way from a seven-seat domino table to its bet panel, whichever of the two layouts shows. What the
// player was being offered goes along when the layout changes.

#include "games/table/Games.h"
#include "rules/Arrangements.h"
#include "table/objects/betting/PanelBet.h"

namespace games {

class BetController : public Component {
public:
    using Component::Component;

    void SetPanelBet(bool isClassic);
    // Shows "Changing layout" for a second, then `setLayout` lays the table out anew. False, with nothing
    // done, while a change is under way.
    bool ChangeLayout(OnCallback setLayout);
    // Where the own hand lies in this layout.
    Node& PosTurn() const { return isClassicDisplay ? *posTurnClassic : *posTurnSimple; }

    // For a player who has sat down.
    void Show(OnCallback standCallback);
    void Hide();

    void ShowBet(const BetOffer& offer);
    void HideBet();
    void ShowReady(OnCallback readyCallback, double milliseconds);
    void HideReady();
    // The toggles for the permissions of the seat that is acting.
    void ShowToggle(const BetOffer& acting);
    void HideToggle() { Panel().HideToggle(); }
    void ResetToggle() { Panel().ResetToggle(); }
    void ShowHideMixSwitch(OnCallback mix, OnCallback swap);
    // The card-mode button lists the arrangements of a hand of six instead, while `active`.
    void ShowHideCombo(bool active, const std::vector<rules::ComboData>& comboDatas);

private:
    void OnCreated() override;
    PanelBet& Panel() const;
    void Present();
    double MillisecondsLeft() const;

    Ref<PanelBetClassic> panelBetClassic = Bind("panelBetClassic");
    Ref<PanelBetSimple> panelBetSimple = Bind("panelBetSimple");
    Ref<Node> classicBar = Bind("classicBar");
    Ref<Label> sitInfoText = Bind("sitInfoText");
    Ref<Node> posTurnClassic = Bind("posTurnClassic");
    Ref<Node> posTurnSimple = Bind("posTurnSimple");

    bool isClassicDisplay = false;
    bool isChanging = false;
    bool seated = false;
    OnCallback onStand, onMix, onSwitch, onReady;
    std::optional<BetOffer> turn;
    // The game time at which the turn, or the time to get ready, ends.
    double deadline = 0;
};

} // namespace games
