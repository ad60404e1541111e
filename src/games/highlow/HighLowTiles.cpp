/*
 * Moves the tiles between piles in timed coroutines. DrawOpen deals the deck onto posShuffleNew
 * and opens tiles from there onto posOpenCenter, FoldToShuffle drops the open ones onto
 * posShuffleFold, and Shuffle brings them all back to the deck. The routines share isShuffled:
 * drawing and folding clear it as they finish and a gathering sets it, so that Shuffle knows
 * whether there are tiles to collect.
 */
#include "games/highlow/HighLowTiles.h"

namespace games {

namespace {

constexpr double CardStackDelay = 0.01;
constexpr double CardDrawDelay = 0.3;
// Waited before the first tile opens and again before the result shows. Two new tiles thus take
// 0.5 + 2 * 0.3 + 0.5 = 1.6 seconds from the end of the dealing to the result.
constexpr double CardOpenDelay = 0.5;
constexpr double GatherSeconds = 0.5;

} // namespace

void HighLowTiles::InitCards() {
    deck->InitCards();
    baseOpen->OpenHideValue(nullptr, 0);
}

void HighLowTiles::GatherNow() {
    // Running routines stop first: one left alive would go on moving tiles after CollectAll, or
    // clear isShuffled at its end.
    StopAllRoutines();
    baseOpen->OpenHideValue(nullptr, 0);
    deck->CollectAll();
    isShuffled = true;
}

void HighLowTiles::Shuffle(bool newShuffle) {
    Start(ShuffleCoroutine(newShuffle));
}

// The tiles come back from every pile in turn onto the pick pile, and go to the deck riffled for a new game
// or else restacked.
Routine HighLowTiles::ShuffleCoroutine(bool newShuffle) {
    if (!isShuffled) {
        baseOpen->OpenHideValue(nullptr, 0);
        PosCard& pick = deck->Pick();
        for (PosCard* pile : {posShuffleFold.Get(), posShuffleNew.Get(), posOpenCenter.Get()}) {
            Audio::PlayOneShot(EnumSound::take);
            while (Card* card = pile->TopCard()) {
                card->SetSortingLayer(EnumOrderLayer::CardTable);
                pick.AddCard(card);
                co_await Seconds(CardStackDelay);
            }
        }
        co_await Seconds(CardStackDelay);
        // A second sweep takes what a pile still holds, and also posShuffleCenter, which the first
        // did not visit: a whole pile at a time, with a frame between.
        for (PosCard* pile :
             {posOpenCenter.Get(), posShuffleNew.Get(), posShuffleFold.Get(), deck->posShuffleCenter.Get()}) {
            if (pile->Empty())
                continue;
            pile->MoveAllTo(pick);
            co_await NextFrame();
        }
        co_await Seconds(GatherSeconds);
        for (int order = 0; Card * card : deck->CardList)
            card->ResetCard(order++, true);
        isShuffled = true;
    }
    Routine back = newShuffle ? deck->Riffle() : deck->Restack();
    co_await back;
}

void HighLowTiles::DrawOpen(std::vector<CardData> cDatas, int betSelected, OnCallback callback,
                            double delayCallback, bool newShuffle) {
    Start(DrawOpenCoroutine(std::move(cDatas), betSelected, std::move(callback), delayCallback, newShuffle));
}

Routine HighLowTiles::DrawOpenCoroutine(std::vector<CardData> cDatas, int betSelected, OnCallback callback,
                                        double delayCallback, bool newShuffle) {
    if (newShuffle)
        Audio::PlayOneShot(EnumSound::take);
    // The whole deck becomes the drawing pile of the game at its first opening.
    while (Card* card = deck->TopCard()) {
        posShuffleNew->AddCard(card);
        co_await Seconds(CardStackDelay);
    }
    co_await Seconds(CardOpenDelay);
    for (const CardData& record : cDatas) {
        Card* card = posShuffleNew->TopCard();
        // A face that is already open is passed over, so a later call may repeat the first record
        // and turn only the second. An empty pile opens nothing.
        if (posOpenCenter->GetCardByFaceIndex(record.faceIdx) || !card)
            continue;
        card->faceIdx = record.faceIdx;
        posOpenCenter->OpenCard(card, EnumOrderLayer::CardTurn);
        Audio::PlayOneShot(EnumSound::open);
        co_await Seconds(CardDrawDelay);
    }
    if (cDatas.size() >= 2) {
        co_await Seconds(CardOpenDelay);
        baseOpen->OpenHideValue(&cDatas[1], betSelected);
    }
    if (callback)
        co_await Seconds(delayCallback);
    // Cleared before the callback runs, so that a Shuffle started from it gathers the tiles.
    isShuffled = false;
    Call(callback);
}

void HighLowTiles::FoldToShuffle() {
    Start(FoldCoroutine());
}

Routine HighLowTiles::FoldCoroutine() {
    baseOpen->OpenHideValue(nullptr, 0);
    tableHighLow->HideBet(true);
    Audio::PlayOneShot(EnumSound::drop);
    while (Card* card = posOpenCenter->TopCard()) {
        card->SetSortingLayer(EnumOrderLayer::CardTable);
        posShuffleFold->FoldCard(card);
    }
    co_await Seconds(GatherSeconds);
    isShuffled = false;
}

} // namespace games
