/*
 * Moves a fixed set of tiles between four piles, with pauses that make the moves visible. CardList
 * holds the tiles in creation order whichever pile they lie on, so resetting does not depend on
 * where play has left them. Shuffle and Regather first bring tiles onto the pick pile, and Riffle
 * or Restack then carries them back to the deck. The routines share these piles and pause between
 * moves, so one has to finish before another starts.
 */
#include "games/table/TileDeck.h"

#include "app/util/Util.h"

namespace games {

namespace {
constexpr double CutSeconds = 0.2;
constexpr double BeforeRiffleSeconds = 0.4;
constexpr double CardStackDelay = 0.01;
constexpr double GatherPause = 0.5;
} // namespace

void TileDeck::InitCards(int count) {
    for (int index = 0; index < count; ++index) {
        Card& card = Instantiate<Card>(posShuffleCenter);
        card.node.SetName(QString::asprintf("card%02d", index));
        posShuffleCenter->SetCard(&card);
        CardList.emplace_back(card);
    }
}

void TileDeck::CollectAll() {
    for (int order = 0; Card * card : CardList) {
        // A movement still under way could otherwise go on shifting the tile after it has been put
        // back.
        card->node.KillTweens();
        posShuffleCenter->AddCard(card);
        card->ResetCard(order++, true);
    }
}

Routine TileDeck::Shuffle() {
    Audio::Play(EnumSound::take);
    posShuffleCenter->MoveAllTo(*posShufflePick);
    co_await NextFrame();
    Routine riffle = Riffle();
    co_await riffle;
}

// The pick pile is cut into the left and right piles, which are riffled together onto the deck.
Routine TileDeck::Riffle() {
    const int count = static_cast<int>(CardList.size());
    // The half is rounded down: of 5 tiles 2 go left, and the 3 that remain go right.
    for (int moved = 0; moved < count / 2; ++moved)
        if (Card* card = posShufflePick->TopCard())
            posShuffleLeft->AddCard(card);
    co_await Seconds(CutSeconds);
    posShufflePick->MoveAllTo(*posShuffleRight);
    co_await Seconds(BeforeRiffleSeconds);

    Audio::Play(EnumSound::shuffle);
    for (int index = 0; index < count; ++index) {
        // Even steps take from the right, so the larger half comes first and last: with 5 tiles
        // the order is right, left, right, left, right.
        if (Card* card = (Util::IsOdd(index) ? posShuffleLeft : posShuffleRight)->TopCard())
            posShuffleCenter->AddCard(card);
        co_await Seconds(CardStackDelay);
    }
}

Routine TileDeck::Regather(std::vector<Ref<PosCard>> rows, bool riffle) {
    for (const Ref<PosCard>& row : rows) {
        row->MoveAllTo(*posShufflePick);
        co_await NextFrame();
    }
    if (posShuffleCenter->Count() > 0) {
        posShuffleCenter->MoveAllTo(*posShufflePick);
        co_await NextFrame();
    }
    co_await Seconds(GatherPause);
    for (int order = 0; Card * card : CardList)
        card->ResetCard(order++, true);
    Routine back = riffle ? Riffle() : Restack();
    co_await back;
}

// A step that finds the pile bare still takes its time.
Routine TileDeck::Restack() {
    for (std::size_t index = 0; index < CardList.size(); ++index) {
        if (Card* card = posShufflePick->BottomCard())
            posShuffleCenter->AddCard(card);
        co_await Seconds(CardStackDelay);
    }
}

} // namespace games
