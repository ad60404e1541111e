#pragma once

// The cards of a Cus game: the shuffle and the deal, the player's own fan, every play laid on the table,
// and the hands opened at the end with their price. The records are the caller's, who keeps them for as
// long as the table uses them; the deals and card moves count in the layout's DealInProgress.

#include "games/cus/BetControllerCus.h"
#include "games/cus/CusLayout.h"
#include "games/table/SeatRing.h"

namespace games::cus {

class CusCards : public Component {
public:
    using Component::Component;

    // Every card back to the deck, riffled at a new round; statuses, totals and the table go with them.
    void Shuffle(bool newRound);
    Routine ShuffleCoroutine(bool newRound);
    // Stops the shuffle and the reveal under way, with every card back in the deck.
    void CollectAll();
    // Every card off the seats and the table, as a table state finds it.
    void Clear();

    // Thirteen cards to each, round the table in the order of play; `dealt` once they are down.
    void DrawPlayerCards(const std::vector<CusPlayer>& players, OnCallback dealt);
    // Known cards, face up with `open`; each card goes to the seat of its `sit`.
    void DrawPlayerCard(const rules::Cards& cards, OnCallback done, bool open);
    // Fans the player's hand, sorted, into the own-turn row, and shows the panel.
    void FanHand(CusPlayer& user, OnCallback done);
    void RestoreTurn(PosCardRm& source, PosCardRm& target, double delay, OnCallback done);
    // The player's own fan back to the seat, in a round that the player is in.
    void RestoreOwnTurn();

    // The top cards of the seat's row, turned to show the play.
    std::vector<Cardrm*> TopCardsShowing(int sitNo, const rules::Cards& played) const;
    void ShowPass(int sitNo);
    // Once the cards are down they are the target.
    void PlayCards(CusPlayer& player, std::vector<Cardrm*> cards, OnCallback done);
    void ResetTableCards(const QString& info);
    void SetTableRank(rules::EnumHandRankCus handRank);

    // The end of a game: the winner's row goes, each loser's hand opens with its price, and the winner is
    // celebrated. A new game cuts it short.
    void Reveal(const Open& open);
    void RevealCard(const CusPlayer& loser, double stakeVal, double loseCusVal);
    void OpenWinner(const CusPlayer& winner, double value);
    Routine ShowWinnerEffects(int sitNo, double seconds);
    // The opened hands back to the deck.
    void GatherOpened();

    const CusTarget& TurnTarget() const { return turnTarget; }
    CusTarget& TurnTarget() { return turnTarget; }

private:
    void LayOnTable(int pile, std::vector<Cardrm*> cards, bool disabled, double seconds, const Sequence& seq);
    static Routine RevealCoroutine(CusCards& table, Open open);

    Ref<CusLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<BetControllerCus> betController = Bind("betController");
    // The seats' cards were dealt face up, and need no count.
    bool handsOpen = false;
    CusTarget turnTarget;
    rules::EnumHandRankCus lastRank = rules::EnumHandRankCus::None;
    RoutineHandle shuffling;
    RoutineHandle revealing;
};

} // namespace games::cus
