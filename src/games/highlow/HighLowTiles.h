#pragma once

// The 28 tiles of the High-Low table: gathered and shuffled before a game, drawn and opened at each turn, and
// folded when the turn ends. A tile takes the face that the room names as it is opened.

#include "games/highlow/BaseOpenHighLow.h"
#include "games/highlow/TableHighLow.h"
#include "games/table/TileDeck.h"

namespace games {

class HighLowTiles : public Component {
public:
    using Component::Component;

    void InitCards();
    // Gathers every tile, and with `newShuffle` riffles them.
    void Shuffle(bool newShuffle);
    // Opens the tiles of the records that are not open yet; with two, the result shows and `callback` runs
    // `delayCallback` seconds later. `newShuffle` sounds the first opening after a shuffle.
    void DrawOpen(std::vector<CardData> cDatas, int betSelected, OnCallback callback, double delayCallback,
                  bool newShuffle = false);
    void FoldToShuffle();
    // Puts every tile back on the deck at once.
    void GatherNow();

    bool isShuffled = true;
    const Ref<TileDeck> deck = BindSelf();
    const Ref<PosCard> posShuffleNew = Bind("posShuffleNew");
    const Ref<PosCard> posShuffleFold = Bind("posShuffleFold");
    const Ref<PosCard> posOpenCenter = Bind("posOpenCenter");
    const Ref<BaseOpenHighLow> baseOpen = Bind("baseOpen");
    const Ref<TableHighLow> tableHighLow = Bind("tableHighLow");

private:
    Routine ShuffleCoroutine(bool newShuffle);
    Routine DrawOpenCoroutine(std::vector<CardData> cDatas, int betSelected, OnCallback callback,
                              double delayCallback, bool newShuffle);
    Routine FoldCoroutine();
};

} // namespace games
