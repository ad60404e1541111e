#include "games/highlow/HighLowTiles.h"

namespace games {

namespace {

constexpr double CardStackDelay = 0.01;
constexpr double CardDrawDelay = 0.3;
constexpr double CardOpenDelay = 0.5;
constexpr double GatherSeconds = 0.5;

} // namespace

void HighLowTiles::InitCards() {
    deck->InitCards();
    baseOpen->OpenHideValue(nullptr, 0);
}

void HighLowTiles::GatherNow() {
    StopAllRoutines();
    baseOpen->OpenHideValue(nullptr, 0);
    deck->CollectAll();
    isShuffled = true;
}

void HighLowTiles::Shuffle(bool newShuffle) {
    Start(ShuffleCoroutine(newShuffle));
}

// The tiles come back from every pile in turn, and only a new game riffles them.
Routine HighLowTiles::ShuffleCoroutine(bool newShuffle) {
    if (!isShuffled) {
        baseOpen->OpenHideValue(nullptr, 0);
        for (PosCard* pile : {posShuffleFold.Get(), posShuffleNew.Get(), posOpenCenter.Get()}) {
            Audio::PlayOneShot(EnumSound::take);
            while (Card* card = pile->TopCard()) {
                card->SetSortingLayer(EnumOrderLayer::CardTable);
                deck->posShuffleCenter->AddCard(card);
                co_await Seconds(CardStackDelay);
            }
        }
        co_await Seconds(GatherSeconds);
        deck->CollectAll();
        isShuffled = true;
    }
    if (newShuffle)
        co_await deck->Shuffle();
}

void HighLowTiles::DrawOpen(std::vector<CardData> cDatas, int betSelected, OnCallback callback,
                            double delayCallback) {
    Start(DrawOpenCoroutine(std::move(cDatas), betSelected, std::move(callback), delayCallback));
}

Routine HighLowTiles::DrawOpenCoroutine(std::vector<CardData> cDatas, int betSelected, OnCallback callback,
                                        double delayCallback) {
    // The whole deck becomes the drawing pile of the game at its first opening.
    while (Card* card = deck->TopCard()) {
        posShuffleNew->AddCard(card);
        co_await Seconds(CardStackDelay);
    }
    co_await Seconds(CardOpenDelay);
    for (const CardData& record : cDatas) {
        Card* card = posShuffleNew->TopCard();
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
