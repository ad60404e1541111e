#pragma once

// The Baccarat tiles: the shuffle, each side's first tile dealt and turned over before the bets, and the
// opening of both sides with the result, its history row and the player's own outcome.

#include "games/baccarat/BaccaratMessages.h"
#include "games/baccarat/BaseOpenBaccarat.h"
#include "games/baccarat/BetControllerBaccarat.h"
#include "games/baccarat/PanelScore.h"
#include "games/table/TileDeck.h"
#include "table/objects/scenery/Dealer.h"

namespace games {

class BaccaratTiles : public Component {
public:
    using Component::Component;

    // How long the first tiles take to go back before the opening goes on.
    static constexpr double RestoreSeconds = 1;

    // Gathers every tile to the deck; a new round riffles them too.
    void Shuffle(bool newRound);
    void DealFirstTiles(const std::array<int, 2>& faces);
    // Without bets only the first tiles go back, closed; the rest follows `restoreSeconds` later.
    void Open(const baccarat::Opening& opening, double restoreSeconds = RestoreSeconds);
    // Every routine stops, and the tiles lie on the deck.
    void GatherNow();

    // The draw rows of the player and the banker side, the rows where they rest open, and those where both of
    // their tiles are opened at the end.
    const std::vector<Ref<PosCard>> posCards = BindAll<PosCard>("posCard");
    const Ref<TileDeck> deck = BindSelf();
    // The number of tile sequences that run.
    int running = 0;

private:
    Routine ShuffleCoroutine(bool newRound);
    Routine DealCoroutine(std::array<int, 2> faces, bool last);
    Routine OpenFirstCoroutine(std::array<int, 2> faces);
    Routine OpenCoroutine(baccarat::Opening opening, double restoreSeconds);
    // From a side's draw row into the row at `offset`, face up, as many as the hand holds; false, and nothing
    // opened, when the stock cannot fill the hand.
    bool OpenSide(int side, int offset, const std::vector<int>& faces);
    void MoveRow(PosCard& from, PosCard& to, bool open, bool reverse);

    Ref<BaseOpenBaccarat> baseOpen = Bind("baseOpen");
    Ref<Dealer> dealer = Bind("dealer");
};

} // namespace games
