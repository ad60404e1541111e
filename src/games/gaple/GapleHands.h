#pragma once

// The seats' hands: the deal, and the player's own tiles on their way to the turn row, to the table and back.

#include "games/gaple/GapleLayout.h"
#include "games/table/TileDeck.h"

#include <deque>

namespace games {

class GapleHands : public Component {
public:
    static constexpr int NoSeat = -1;

    using Component::Component;

    // That seat's tiles are dealt face up along the bottom of the screen.
    void SetOwnSeat(int sitNo) { ownSeat = sitNo; }
    bool IsOwn(int sitNo) const { return sitNo == ownSeat; }
    PosCard& HandOf(int sitNo) const;

    void DrawPlayerCard(const std::vector<GapleCardData>& cDatas, OnCallback onComplete = {});
    // Deals at once whatever is still to be dealt.
    void FinishDeal();
    void InitPlayerCards(int sitNo, const std::vector<int>& faces);

    // Lifts the own hand into the turn row, and lights the tiles that fit unless the player is standing.
    void BeginTurn(const gaple::Turn& turn, OnTouchCallback onTouch);
    // Sends the chosen tile up over the table, where it waits for the room's answer.
    Sequence FlyToSelection(Card& card);
    void RestorePlayerTurn(double delay = 0);

    // The tile that stands for one that the seat has played, with that face unless it is hidden. Null when
    // there is none, not even on the deck.
    Card* TakeTile(int sitNo, int faceIdx);
    // The tiles of a player who has left go back to the deck.
    void Discard(int sitNo);
    // Ends every movement, ahead of a gathering of all tiles.
    void Stop();

    const Ref<PosCard> posTurn = Bind("posTurn");

private:
    void Deal(int sitNo, int faceIdx);
    Routine DealAll(OnCallback onComplete);
    Routine Lift(gaple::Turn turn, OnTouchCallback onTouch);
    Routine Lower(double delay);

    Ref<GapleLayout> layout = BindSelf();
    Ref<TileDeck> deck = BindSelf();
    Ref<PosCard> posOwnHand = Bind("posOwnHand");
    Ref<Node> posSelection = Bind("posSelection");

    int ownSeat = NoSeat;
    std::deque<GapleCardData> undealt;
    // The own hand is lifted or lowered, never both.
    RoutineHandle ownHandMove;
};

} // namespace games
