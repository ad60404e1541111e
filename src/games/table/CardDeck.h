#pragma once

// A card table's 52 playing cards and the piles on which they are shuffled. The scene has four CardRows with
// the ids posShuffleCenter (the deck), posShufflePick, posShuffleLeft and posShuffleRight.

#include "games/table/Games.h"
#include "table/objects/pieces/PosCardRm.h"

namespace games {

class CardDeck : public Component {
public:
    using Component::Component;

    // Makes the cards, face down on the deck.
    void InitCards();
    // Null when the deck is empty.
    Cardrm* TopCard() const { return posShuffleCenter->TopCard(); }
    // The deck's first card shows `card` and goes into the row; nothing when the deck is empty.
    Cardrm* Draw(const rules::RMCard& card = {});
    // Takes back every card at once, wherever it lies, face down and unmarked.
    void CollectAll();
    // Picks up the cards of the rows and of the deck, then stacks them on the deck again: cut and riffled, or
    // in the order picked up.
    Routine Shuffle(std::vector<Ref<PosCardRm>> rows, bool riffle);

    const Ref<PosCardRm> posShuffleCenter = Bind("posShuffleCenter");
    std::vector<Ref<Cardrm>> CardList;

private:
    Ref<PosCardRm> posShufflePick = Bind("posShufflePick");
    Ref<PosCardRm> posShuffleLeft = Bind("posShuffleLeft");
    Ref<PosCardRm> posShuffleRight = Bind("posShuffleRight");
};

} // namespace games
