#pragma once

// A domino table's tiles and the piles on which they are shuffled. The scene has four TileRows with the
// ids posShuffleCenter (the deck), posShufflePick, posShuffleLeft and posShuffleRight.

#include "games/table/Games.h"
#include "table/objects/pieces/PosCard.h"

namespace games {

class TileDeck : public Component {
public:
    using Component::Component;

    // Makes the tiles, face down on the deck: a full set, or more pieces for tables that deal faces freely.
    void InitCards(int count = rules::tileCount);
    // Null when the deck is empty.
    Card* TopCard() const { return posShuffleCenter->TopCard(); }
    // Takes back every tile, wherever it lies, unmarked and opaque.
    void CollectAll();
    // Cuts the deck and riffles it together again. Only the pieces move: faces come with the deal.
    Routine Shuffle();
    // Gathers the tiles of `rows`, row by row a frame apart, and then the deck's onto the pick pile, face
    // down; after half a second they go back to the deck, riffled or restacked tile by tile.
    Routine Regather(std::vector<Ref<PosCard>> rows, bool riffle);
    // From the pick pile onto the deck: cut and riffled, or restacked tile by tile in its order.
    Routine Riffle();
    Routine Restack();
    // The pile onto which the tiles are gathered.
    PosCard& Pick() const { return *posShufflePick; }

    const Ref<PosCard> posShuffleCenter = Bind("posShuffleCenter");
    std::vector<Ref<Card>> CardList;

private:
    Ref<PosCard> posShufflePick = Bind("posShufflePick");
    Ref<PosCard> posShuffleLeft = Bind("posShuffleLeft");
    Ref<PosCard> posShuffleRight = Bind("posShuffleRight");
};

} // namespace games
