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
    // The row's cards go onto the pile that the shuffle picks up; each table gathers its rows at its own
    // pace.
    void PickUp(PosCardRm& row);
    // Picks up what is left on the deck, a frame later when `pauseAfterDeck` and it held cards, then stacks
    // every card on the deck again: cut and riffled, or in the order picked up.
    Routine Shuffle(bool riffle, bool pauseAfterDeck);

    const Ref<PosCardRm> posShuffleCenter = Bind("posShuffleCenter");
    std::vector<Ref<Cardrm>> CardList;

private:
    Ref<PosCardRm> posShufflePick = Bind("posShufflePick");
    Ref<PosCardRm> posShuffleLeft = Bind("posShuffleLeft");
    Ref<PosCardRm> posShuffleRight = Bind("posShuffleRight");
};

} // namespace games
