#pragma once

// The tiles of a banker round: the gathering and shuffle, the deal, the player's own hand, Bandar Ceme's
// shown first tiles and the opening.

#include "games/banker/BankerLayout.h"
#include "games/table/TileDeck.h"
#include "table/objects/pieces/PosTouch.h"

namespace games {

class BankerTiles : public Component {
public:
    using Component::Component;

    Routine ShuffleCoroutine(bool newShuffle);
    // Each hand its first tile, then each its second, and so on.
    Routine DrawCoroutine(std::vector<banker::DealtHand> hands, double delay);
    // The player's own tiles, from the seat's row into the hand and back.
    Routine DrawPlayerTurn(int sitNo, bool hidden);
    Routine RestorePlayerTurn(int sitNo, OnCallback callback);
    void FoldPlayerTurn();
    // The player's own hand is ready, as it lies.
    void SendReady();
    Routine OpenPlayerCard(std::vector<banker::DealtHand> hands, double delay);
    void RestoreOpenedCard(int sitNo);
    Routine OpenCoroutine(std::vector<banker::OpenHand> hands, double delay, OnCallback callback);
    // Dims or restores every opened hand with its value.
    void FadeCard(bool opaque);

    // Sequences of tiles that are running; the tests wait for none.
    int DealInProgress() const { return dealInProgress; }

    const Ref<TileDeck> deck = BindSelf();
    const Ref<PosCard> posTurn = Bind("posTurn");
    const Ref<PosTouch> posTouch = Bind("posTurn");

private:
    banker::Game Played() const { return layout->GameOf(); }

    Ref<BankerLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<BetControllerBanker> betController = Bind("betController");
    int dealInProgress = 0;
};

} // namespace games
