#pragma once

// The Hold'em table's controls for the seated player: stand up, emoji, the bet buttons of a turn, the toggles
// that answer the coming turn ahead of time, and the best hand that the player holds so far. The panel has no
// slider: a raise is always the smallest that the room offers. It sends the player's answer itself.

#include "games/table/Games.h"
#include "rules/TexasHand.h"
#include "table/objects/betting/PanelBet.h"

namespace games {

// The actions of a "bet".
enum class EnumTexasBet { None, Fold, Check, Call, Raise, AllIn, CheckOrFold, CallAny };

class BetControllerTexas : public Component, public Single<BetControllerTexas> {
public:
    static constexpr auto Template = "games/holdem/BetControllerTexas.qml";
    static constexpr int HandCards = 5;

    using Component::Component;

    // The player has sat down, or stood up or left.
    void AddPlayer(OnCallback standCallback);
    void RemovePlayer();
    void SetButtonStand(bool visible, OnCallback standCallback = {});

    // The player's turn: each button shows only when its action is allowed.
    void ShowBet(const BetOffer& offer);
    void HideBet();
    // The panel's timer follows the player's own countdown, also while a choice made ahead answers it.
    void FillTimer(bool running, double milliseconds = 0) {
        if (PIO::isMobile)
            userTimer->SetTimer(running, milliseconds);
    }
    bool IsBetShowing() const { return betPanel->IsActive(); }
    // While others act, the toggles show what the player has chosen ahead.
    void ShowToggle();
    void HideToggle() { togglePanel->HideToggle(); }
    void ResetToggle();
    void OnBet(EnumTexasBet enumBet, double value);

    // Adds cards to those held since the last reset and shows their best hand. Either list may be empty.
    void SetHand(const rules::Cards& userCards, const rules::Cards& tableCards);
    void ResetHand();
    const std::optional<rules::TexasHandRank>& HandRank() const { return handRank; }

    // Such as "RAISE" over "600".
    static QString GetLabel(const QString& label, double value);

private:
    void OnCreated() override;
    void RemoveBetListeners();
    void SetCards();

    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> buttonStand = Bind("buttonStand");
    Ref<PanelTimer> userTimer = Bind("userTimer");
    Ref<Node> betPanel = Bind("betPanel");
    Ref<Button> buttonFold = Bind("buttonFold");
    Ref<Button> buttonCheck = Bind("buttonCheck");
    Ref<Button> buttonCall = Bind("buttonCall");
    Ref<Button> buttonRaise = Bind("buttonRaise");
    Ref<Button> buttonAllIn = Bind("buttonAllIn");
    Ref<PreActions> togglePanel = Bind("togglePanel");
    Ref<Node> handPanel = Bind("handPanel");
    Ref<Label> handRankText = Bind("handRankText");
    std::array<Ref<Image>, HandCards> handCards{Bind("handCard0"), Bind("handCard1"), Bind("handCard2"),
                                                Bind("handCard3"), Bind("handCard4")};

    // The cards that the best hand was last worked out from, and its own.
    rules::Cards rm;
    rules::Cards crm;
    // The player's hole cards and the community cards since the last reset.
    rules::Cards us;
    rules::Cards tb;
    std::optional<rules::TexasHandRank> handRank;
};

} // namespace games
