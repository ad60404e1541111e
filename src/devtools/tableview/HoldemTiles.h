#pragma once

// Hands of two tiles of a seat's own and four that the table shares. The table's tiles open on the row in the
// middle; the player's own hand shows the own tiles with copies of the table's, arranged as the best pairing,
// whose list the bet panel offers. At the showdown each seat opens its own tiles with the table tiles it
// uses.
//
// The routines are the caller's to start. Those that deal count in the hands' DealInProgress while they run,
// and a caller starts one only while that is 0.

#include "games/table/BetController.h"
#include "games/table/DominoHands.h"

namespace devtools::tableview {

using namespace games;

// Takes a tile into the own hand of six, the own two and the table's four, with four of them laid out.
void DrawHoldemTurn(PosCard& row, Card* card);

class HoldemTiles : public Component {
public:
    using Component::Component;

    // With `testDrawPlayerCard` the hand of seat 4 goes to the own hand, as if the player sat there.
    // Deals each record's tile to its seat, or to the table for a negative seat, then lifts the own tiles
    // into the hand together with copies of the table's. The hand is only touched, not arranged.
    Routine DrawCard0(std::vector<CardData> cDatas, bool testDrawPlayerCard);
    // The same deal, then the hand is arranged by its best pairing and the pairings are offered.
    Routine DrawCard1(std::vector<CardData> cDatas, bool testDrawPlayerCard);
    // Own tiles only, lifted into the hand.
    Routine DrawPlayerCard(std::vector<CardData> cDatas, bool testDrawPlayerCard);
    // Table tiles only; the hand is arranged again.
    Routine DrawTableCard(std::vector<CardData> cDatas, bool testDrawPlayerCard);
    // Closes the hand: no touch and no pairings, and after a second the seat's portrait takes taps again. The
    // tiles stay in the hand.
    Routine RestorePlayerTurnHoldem(int sitNo, OnCallback callback);
    // Ignored while a deal runs.
    Routine FoldCoroutineHoldem(int sitNo);
    // Opens each record's first four faces, `sits` telling for each whether it is the seat's own (the seat)
    // or the table's (negative); then the table's tiles go back to the deck.
    Routine OpenCoroutineHoldem(std::vector<CardData> openDatas, OnCallback onCallback);

    void RestoreTableCard();
    // Faces each followed by "~", as in "3~15~", laid at once on the table or a seat.
    void InitTableCards(const QString& cardString);
    void InitPlayerCards(int sit, const QString& cardString);

    const Ref<PosCard> posTableCard = Bind("posTableCard");
    // The pairings of the last arrangement, best first.
    std::vector<::rules::ComboData> comboDatas;

private:
    Routine DealRound(std::vector<CardData> cDatas, bool testDrawPlayerCard, bool arrange);
    Routine LiftOwnTiles(int sit);
    Routine ArrangeHand(bool showPanel);
    Card* HandTileFor(int face) const;
    static std::vector<int> ReadFaces(const QString& cardString);

    const Ref<DominoHands> hands = BindSelf();
    const Ref<BetController> betController = Bind("betController");
    // The seat whose own tiles went to the hand last.
    int handSit = 0;
};

} // namespace devtools::tableview
