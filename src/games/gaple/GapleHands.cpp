/*
 * Deals tiles from the deck to the seats and carries the own hand between the hand row, the turn
 * row and the table. Tiles still to be dealt wait in a queue that a routine empties at a steady
 * pace; a new deal, a turn and the taking of a tile flush that queue first. Lifting and lowering
 * share one routine handle, so starting one stops the other. An own tile can be in either row at
 * that moment, so taking and discarding deal with both.
 */
#include "games/gaple/GapleHands.h"
#include "games/gaple/GapleRow.h"

#include "app/util/Util.h"
#include "table/objects/pieces/CardPooler.h"

namespace games {

namespace {
constexpr double CardDrawDelay = 0.2;
constexpr double CardDropDelay = 0.05;
constexpr double DeckLingers = 1;
constexpr double UnfitFadeSeconds = 0.25;
constexpr float UnfitAlpha = 0.5f;
} // namespace

PosCard& GapleHands::HandOf(int sitNo) const {
    return IsOwn(sitNo) ? *posOwnHand : *layout->Seat(sitNo).posCard;
}

void GapleHands::Deal(int sitNo, int faceIdx) {
    Card* card = deck->TopCard();
    if (!card)
        return;
    // A hidden tile must not keep the face that it had in the last round.
    card->faceIdx = faceIdx;
    card->SetSprite(CardPooler::CardBack);
    HandOf(sitNo).DrawCard(card, faceIdx, EnumOrderLayer::CardPlayer);
}

void GapleHands::DrawPlayerCard(const std::vector<GapleCardData>& cDatas, OnCallback onComplete) {
    if (cDatas.empty())
        return;
    // Tiles left over from an earlier deal go out now, or the assignment below would drop them.
    FinishDeal();
    undealt.assign(cDatas.begin(), cDatas.end());
    layout->MoveChipDealer(cDatas.front().sitNo);
    Start(DealAll(std::move(onComplete)));
}

Routine GapleHands::DealAll(OnCallback onComplete) {
    const DealHold dealing(layout->DealInProgress);
    // The queue is read afresh after each wait, as FinishDeal, Discard or Stop may have shortened
    // it meanwhile. A tile is popped before the wait, so FinishDeal cannot deal it a second time.
    while (!undealt.empty()) {
        Deal(undealt.front().sitNo, undealt.front().faceIdx);
        undealt.pop_front();
        Audio::PlayOneShot(EnumSound::card);
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(DeckLingers);
    deck->posShuffleCenter->SetActive(false);
    Call(onComplete);
}

void GapleHands::FinishDeal() {
    // The member is emptied before the first tile is dealt, so a second call finds nothing left.
    for (const GapleCardData& tile : std::exchange(undealt, {}))
        Deal(tile.sitNo, tile.faceIdx);
}

void GapleHands::InitPlayerCards(int sitNo, const std::vector<int>& faces) {
    for (const int face : faces)
        Deal(sitNo, face);
}

void GapleHands::BeginTurn(const gaple::Turn& turn, OnTouchCallback onTouch) {
    FinishDeal();
    ownHandMove.Stop();
    ownHandMove = Start(Lift(turn, std::move(onTouch)));
}

// Turn and callback are taken by value, because the routine runs on after the caller's references
// are gone.
Routine GapleHands::Lift(gaple::Turn turn, OnTouchCallback onTouch) {
    PosCard& hand = HandOf(turn.sitNo);
    // A row is laid out from empty, so tiles that an earlier turn left up start again from the hand.
    while (Card* card = posTurn->TopCard())
        hand.DrawCard(card, rules::hiddenTile, EnumOrderLayer::CardPlayer);
    while (Card* card = hand.TopCard()) {
        posTurn->DrawTurn(card, EnumCardMode::OpenAll);
        Audio::PlayOneShot(EnumSound::take);
        co_await Seconds(CardDrawDelay);
    }
    if (posTurn->Empty())
        co_return;
    // Less dim than tiles that are out of play: these are still needed for planning.
    FadeTiles(*posTurn, false, UnfitFadeSeconds, UnfitAlpha);
    // A standing player's tiles are matched all the same, but they get no touch callback and the
    // text stays hidden.
    const bool canPlay =
        LightFittingTiles(*posTurn, turn.isFirst, !turn.playerIsStand, turn.topValue, turn.botValue, onTouch);
    posTurn->ShowHideInfoText(!turn.playerIsStand,
                              SingletonLanguange::Get(canPlay ? "Generic028" : "Generic029"));
}

Sequence GapleHands::FlyToSelection(Card& card) {
    constexpr double height = 3;
    constexpr double seconds = 0.8;
    // Touch goes off for the whole row before the flight, so that no second tile can be chosen
    // meanwhile.
    ResetTileTouch(*posTurn, nullptr, true);
    posTurn->ShowHideInfoText(false);
    Audio::PlayOneShot(EnumSound::take);
    return card.JumpTo(*posSelection, Vec(0, 0, Util::IsOdd(Util::RandomInt(0, 10)) ? 180 : -180), height,
                       seconds);
}

void GapleHands::RestorePlayerTurn(double delay) {
    ownHandMove.Stop();
    ownHandMove = Start(Lower(delay));
}

Routine GapleHands::Lower(double delay) {
    constexpr double settleSeconds = 0.5;
    if (delay > 0)
        co_await Seconds(delay);
    posTurn->ShowHideInfoText(false);
    ResetTileTouch(*posTurn, nullptr, true);
    if (posTurn->Empty())
        co_return;
    while (Card* card = posTurn->BottomCard()) {
        card->RestoreAlpha();
        posOwnHand->DrawCard(card, rules::hiddenTile, EnumOrderLayer::CardPlayer);
        Audio::PlayOneShot(EnumSound::drop);
        co_await Seconds(CardDropDelay);
    }
    co_await Seconds(settleSeconds);
    SetRowAlpha(*posOwnHand, true);
}

Card* GapleHands::TakeTile(int sitNo, int faceIdx) {
    FinishDeal();
    // Any tile of another seat's hand will do, since the played face is written onto it at the
    // end.
    Card* card = RandomTile(HandOf(sitNo));
    if (IsOwn(sitNo)) {
        ownHandMove.Stop();
        // A lift or lowering may have been cut off halfway, so the rest of the hand joins the turn
        // row and the face is looked for in one place. A single tile or a hidden face needs no
        // search and takes the top one.
        while (Card* waiting = posOwnHand->TopCard())
            posTurn->DrawTurn(waiting, EnumCardMode::OpenAll);
        card =
            posTurn->Count() == 1 || faceIdx < 0 ? posTurn->TopCard() : posTurn->GetCardByFaceIndex(faceIdx);
    }
    if (!card) {
        card = deck->TopCard();
        HandOf(sitNo).GetCard(card);
    }
    if (!card)
        core::LogError() << "Card is null" << faceIdx;
    else if (faceIdx >= 0)
        card->faceIdx = faceIdx;
    return card;
}

void GapleHands::Discard(int sitNo) {
    // The seat's undealt tiles go first, or a running deal would still hand them out after the
    // rows were emptied.
    std::erase_if(undealt, [sitNo](const GapleCardData& tile) { return tile.sitNo == sitNo; });
    std::vector<PosCard*> rows{&HandOf(sitNo), layout->Seat(sitNo).posFold};
    if (IsOwn(sitNo)) {
        ownHandMove.Stop();
        posTurn->ShowHideInfoText(false);
        rows.push_back(posTurn);
    }
    for (PosCard* row : rows) {
        ResetTileTouch(*row, nullptr, true);
        row->MoveAllTo(*deck->posShuffleCenter);
    }
}

void GapleHands::Stop() {
    StopAllRoutines();
    // Without this a later FinishDeal would deal tiles of the round that was stopped.
    undealt.clear();
    posTurn->ShowHideInfoText(false);
}

} // namespace games
