#pragma once

// The seated Cus player's panel: picking up to five cards of the hand, judging them by the rules, the hint
// buttons that raise the combinations found in the hand, pass and play, sorting, and the automatic pass. It
// never talks to the room: a move goes back to the table through the turn's callback.

#include "games/cus/CusHand.h"
#include "games/table/Games.h"
#include "rules/CusCombos.h"
#include "table/objects/betting/PanelTimer.h"
#include "table/objects/pieces/PosCardRm.h"

namespace games::cus {

// Whether some play of the hand beats the table. It finds pairs and threes inside larger groups, which the
// hints leave out, so the hint button may stay hidden when this is true.
bool HasValidCombo(const rules::Cards& cards, const CusTarget& target);

class BetControllerCus : public Component, public Single<BetControllerCus> {
public:
    using OnTurnCallback = std::function<void(EnumCusBet bet, std::vector<Cardrm*> selectedCards)>;
    using PlayerOf = std::function<CusPlayer*()>;

    static constexpr auto Template = "games/cus/BetControllerCus.qml";
    static constexpr int MaxSelected = 5;
    static constexpr int ClearButton = 9;
    static constexpr int HintButton = 10;

    using Component::Component;

    // The table's own hand row and target, and its way to the player's round record.
    void Attach(PosCardRm& hand, CusTarget& target, PlayerOf player);

    void AddPlayer(OnCallback standCallback);
    void RemovePlayer();
    void SetButtonStand(bool visible, OnCallback standCallback = {});
    void SetButtonSort(bool visible, OnCallback onSort = {});
    void SetHandRank(bool visible, const QString& text);
    void HideBet(bool hideComboButtons);
    void HideTurn();
    void ResetBet();
    // After the deal: the cards can be picked from now on, also outside the turn.
    void ShowBet();
    void EnableTurn(bool firstRound, bool canPass, double milliseconds, OnTurnCallback onTurn);
    void SortCard(rules::EnumCardSort targetSort);
    void UpdateCombo(bool setAutoButton);
    void SetComboButtons(bool visible);
    void EnableTouch();
    void ValidateSelection();
    // The lowest combination of the hints that beats the table; none when there is nothing to beat.
    std::optional<rules::Cards> AutoCombo(rules::EnumHandRankCus targetRank, bool highest);
    // Raises exactly the cards of `combo`, or with `reset` lowers every raised card.
    void OnCombo(const std::optional<rules::Cards>& combo, bool reset);

    const std::vector<Ref<Cardrm>>& SelectedCards() const { return selectedCards; }
    bool HandRankShown() const { return handRank->IsActive(); }
    bool PlayEnabled() const { return buttonPlay->Interactable() && buttonPlay->IsActive(); }

    rules::EnumCardSort cardSort = rules::EnumCardSort::ByCombo;
    // For the hint buttons: combos[k] holds the combinations of kind k in the hand.
    std::vector<rules::CusCombos> combos;

private:
    void OnCreated() override;
    void Select(Cardrm& card);
    void CopySelection(CusPlayer& user);
    void ClearSelection();
    void CycleSort();
    bool Playable(const CusPlayer& user) const;
    Button& ComboButton(int index) const { return *labelButtons.at(index - 1); }

    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> buttonStand = Bind("buttonStand");
    Ref<Button> buttonPass = Bind("buttonPass");
    Ref<Button> buttonPlay = Bind("buttonPlay");
    Ref<Button> buttonSort = Bind("buttonSort");
    Ref<Label> sortedText = Bind("sortedText");
    Ref<Label> handRank = Bind("handRank");
    Ref<Toggle> toggleAutoPass = Bind("toggleAutoPass");
    Ref<Node> turnPosition = Bind("turnPosition");
    Ref<PanelTimer> userTimer = Bind("userTimer");
    std::vector<Ref<Button>> labelButtons;

    Ref<PosCardRm> posTurn;
    CusTarget* turnTarget = nullptr;
    PlayerOf player;
    std::optional<rules::Cards> autoCombo;
    std::vector<Ref<Cardrm>> selectedCards;
    RoutineHandle autoPass;
};

} // namespace games::cus
