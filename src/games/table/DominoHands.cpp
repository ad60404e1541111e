/*
 * Plays a round's tile movements as coroutines, each taking one tile at a time from one row to the
 * next with a short wait between. A deal fills the seats' rows from the deck, then starts a second
 * routine that lifts the player's own tiles into the hand. handSit and pickingUp let a fold cancel
 * that lift before or after it begins, and the Dealing count tells a fold that tiles are still
 * going out. InitCards has to come first, since deals and resets use the button and tiles it
 * makes.
 */
#include "games/table/DominoHands.h"

#include "table/objects/chips/ChipPooler.h"
#include "table/objects/pieces/PosValue.h"

namespace games {

namespace {
constexpr double CardDropDelay = 0.05;
constexpr double CardDrawDelay = 0.2;
constexpr double CardFoldDelay = 0.01;
// For gliding tiles to come to rest.
constexpr double SettleSeconds = 0.5;
constexpr double ButtonHomeSeconds = 2;
constexpr double ButtonDealSeconds = 1.5;
} // namespace

void DominoHands::InitCards(int count, EnumRoomStatus buttonStatus) {
    deck->InitCards(count);
    chipDealer = ChipPooler::Get().GetChipDealer(true, buttonStatus, posDealerChipRest);
    chipDealer->node.SetLocalPosition({});
}

// The button goes under its anchor, so that it follows a turning ring.
void DominoHands::MoveDealerChip(Node& anchor, double seconds) {
    // A move still running towards the previous anchor would otherwise compete with the new one.
    // The target is the anchor's own origin, so the glide ends on it even if the ring turns
    // meanwhile.
    chipDealer->node.KillTweens();
    chipDealer->node.SetParent(anchor);
    Animate(chipDealer).LocalMove({}, seconds);
}

void DominoHands::Disarm() {
    posTouch->DisableTouch();
    posTouch->DisableDrag(true);
}

// On a turned ring the own seat lies next to the hand, where a stray tap should not open its menu.
void DominoHands::SetProfileClick(int sitNo, bool canClick) {
    ring->At(sitNo).posSit->player->SetButtonProfile(canClick ||
                                                     !TableHost::Get<QiuQiuOptions>().RotateSit());
}

// Stopping the routines destroys their frames, so their Dealing counts are given back before a new
// shuffle takes its own. The rows are also returned to full alpha here, undoing what
// SetWinnerCardAlpha dimmed.
void DominoHands::CardReset(bool newRound) {
    StopAllRoutines();
    handSit = 0;
    MoveDealerChip(*posDealerChipRest, ButtonHomeSeconds);
    for (const RingSeat* seat : ring->All()) {
        SetRowAlpha(*seat->posOpen, true);
        seat->posOpen->HideValue();
        seat->posSit->player->SetButtonProfile(true);
    }
    SetRowAlpha(*posTurn, true);
    Disarm();
    // Every tile at once rather than a row a frame: a table state or a deal that came in those frames would
    // see its tiles taken back to the deck, and its seats would show none.
    deck->CollectAll();
    if (newRound)
        Start(ShuffleCoroutine());
}

void DominoHands::Regather(std::vector<Ref<PosCard>> rows, bool newRound) {
    StopAllRoutines();
    handSit = 0;
    Disarm();
    if (newRound)
        MoveDealerChip(*posDealerChipRest, ButtonHomeSeconds);
    Start(RegatherCoroutine(std::move(rows), newRound));
}

Routine DominoHands::RegatherCoroutine(std::vector<Ref<PosCard>> rows, bool newRound) {
    // Held across the whole gather, so DealInProgress stays true until the last tile is in.
    const Dealing dealing(*this);
    if (newRound) {
        // The mode is copied only when a round's tiles are shuffled or gathered, so a selection
        // changed in mid-round takes effect with the next one.
        cardMode = PIO::selectedCardMode;
        Audio::Play(EnumSound::take);
    }
    Routine gather = deck->Regather(std::move(rows), newRound);
    co_await gather;
}

Routine DominoHands::ShuffleCoroutine() {
    const Dealing dealing(*this);
    cardMode = PIO::selectedCardMode;
    co_await deck->Shuffle();
}

void DominoHands::Deal(const std::vector<CardData>& dealt, int ownSit) {
    // DrawCoroutine reads the first tile to place the button, so an empty deal must not reach it.
    if (!dealt.empty())
        Start(DrawCoroutine(dealt, ownSit));
}

void DominoHands::Lay(const std::vector<CardData>& dealt) {
    if (!dealt.empty())
        MoveDealerChip(*ring->At(dealt.front().sit).posDealerChip, SettleSeconds);
    for (const CardData& tile : dealt)
        ring->At(tile.sit).posCard->DrawCard(deck->TopCard(), tile.faceIdx, EnumOrderLayer::CardTable);
}

// Takes the tiles by value, because the routine outlives the call that started it. Eight tiles
// take 8 x 0.2 s plus 0.5 s to settle, so the lift into the hand starts after about 2.1 s.
Routine DominoHands::DrawCoroutine(std::vector<CardData> dealt, int ownSit) {
    posTouch->DisableTouch();
    posTouch->DisableDrag(false);
    if (cardMode == EnumCardMode::HideAll || cardMode == EnumCardMode::HidePair)
        posTouch->ResetDragPosition();
    handSit = ownSit;
    const Dealing dealing(*this);
    MoveDealerChip(*ring->At(dealt.front().sit).posDealerChip, ButtonDealSeconds);
    for (const CardData& tile : dealt) {
        ring->At(tile.sit).posCard->DrawCard(deck->TopCard(), tile.faceIdx, EnumOrderLayer::CardTable);
        Audio::PlayOneShot(EnumSound::card);
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(SettleSeconds);
    // A fold during the deal has set handSit to 0, and then the tiles stay in the seat's row. The
    // lift is a routine of its own, not covered by this one's Dealing, so a fold can stop it
    // through pickingUp.
    if (ownSit > 0 && handSit == ownSit)
        pickingUp = Start(DrawPlayerTurn(ownSit));
}

Routine DominoHands::DrawPlayerTurn(int sitNo) {
    SetProfileClick(sitNo, false);
    while (Card* card = ring->At(sitNo).posCard->BottomCard()) {
        posTurn->DrawTurn(card, cardMode);
        Audio::PlayOneShot(EnumSound::take);
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(SettleSeconds);
    posTurn->SortByIdx();
    // A fully open hand takes touch at once. Under HideLast that holds only while the hand is not
    // exactly QiuTiles long; a complete one goes to dragging, like the other modes.
    if (cardMode == EnumCardMode::OpenAll ||
        (cardMode == EnumCardMode::HideLast && posTurn->Count() != QiuTiles))
        posTouch->EnableTouch();
    else
        posTouch->EnableDrag(cardMode, TableHost::Get<QiuQiuOptions>().CurrentLayout());
}

void DominoHands::DrawFoldedCard(const std::vector<CardData>& missed, int ownSit, bool seesFaces) {
    pickingUp = Start(DrawMissed(missed, ownSit, seesFaces));
}

// Holds no Dealing, so DealInProgress does not report these tiles. Once the deck is empty the
// remaining entries draw nothing, but each still waits its turn.
Routine DominoHands::DrawMissed(std::vector<CardData> missed, int ownSit, bool seesFaces) {
    constexpr double fadeSeconds = 1;
    constexpr float missedAlpha = 0.7f;
    posTouch->DisableTouch();
    for (const CardData& tile : missed) {
        if (Card* card = deck->TopCard()) {
            card->isHiding = !seesFaces;
            card->FadeInOut(false, fadeSeconds, missedAlpha);
            ring->At(tile.sit).posCard->DrawCard(card, tile.faceIdx, EnumOrderLayer::CardTable);
        }
        co_await Seconds(CardDrawDelay);
    }
    if (ownSit <= 0)
        co_return;
    co_await Seconds(SettleSeconds);
    SetProfileClick(ownSit, false);
    while (Card* card = ring->At(ownSit).posCard->BottomCard()) {
        posTurn->DrawFold(card);
        Audio::PlayOneShot(EnumSound::take);
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(SettleSeconds);
    posTouch->EnableTouch(PosTouch::ValueDelay, !seesFaces);
}

void DominoHands::Fold(int sitNo, bool foldUser) {
    if (foldUser) {
        // Stopped before the fold routine starts, or the lift would go on taking tiles from the
        // row that is being folded.
        pickingUp.Stop();
        handSit = 0;
        SetProfileClick(sitNo, true);
    }
    // Tiles that are still being dealt stay in their row. The player's own hand is put down all the same:
    // left in the hand it would stay touchable after the fold, and the folded hands that are shown next
    // would be piled onto it.
    if (!DealInProgress() || (foldUser && !posTurn->Empty()))
        Start(FoldCoroutine(sitNo, foldUser));
}

Routine DominoHands::FoldCoroutine(int sitNo, bool foldUser) {
    const RingSeat& seat = ring->At(sitNo);
    if (foldUser)
        Disarm();
    // The seat's row is emptied first and, for the player's own fold, the hand after it. If a lift
    // was stopped halfway, with two tiles in each, the row's two go first and then the hand's two.
    // For another seat the empty row gives null and ends the loop.
    while (Card* card = seat.posCard->Empty() && foldUser ? posTurn->TopCard() : seat.posCard->TopCard()) {
        seat.posFold->AddCard(card);
        co_await Seconds(CardFoldDelay);
    }
    if (seat.posFold->Empty())
        co_return;
    // The pile is only a stop on the way: the tiles return to the seat's row marked as folded.
    // This must wait until the first loop has ended, since that loop runs until the row is empty
    // and would pick them up again.
    while (Card* card = seat.posFold->BottomCard()) {
        card->isFold = true;
        seat.posCard->FoldCard(card);
        co_await Seconds(CardFoldDelay);
    }
    Audio::PlayOneShot(EnumSound::fold);
    Audio::PlayOneShot(EnumSound::dfold);
}

// The callback runs at once when there is no seat or nothing in the hand, otherwise after the last
// tile has settled. A reset that stops ReturnHand in between also drops the callback.
void DominoHands::RestorePlayerTurn(int sitNo, OnCallback onCallback) {
    pickingUp.Stop();
    if (sitNo <= 0)
        return Call(onCallback);
    if (posTurn->Empty()) {
        SetProfileClick(sitNo, true);
        Call(onCallback);
    } else
        Start(ReturnHand(sitNo, std::move(onCallback)));
}

// Four tiles take 0.5 + 4 x 0.05 + 0.5 = 1.2 s until the callback. Touch and drag go off first, so
// the hand cannot be rearranged while it waits to leave.
Routine DominoHands::ReturnHand(int sitNo, OnCallback onCallback) {
    Disarm();
    co_await Seconds(SettleSeconds);
    while (Card* card = posTurn->BottomCard()) {
        // The tile goes back with hiddenTile as its face; OpenCoroutine writes the real one when
        // the hand is shown.
        ring->At(sitNo).posCard->DrawCard(card, rules::hiddenTile, EnumOrderLayer::CardTable);
        Audio::PlayOneShot(EnumSound::drop);
        co_await Seconds(CardDropDelay);
    }
    co_await Seconds(SettleSeconds);
    SetProfileClick(sitNo, true);
    Call(onCallback);
}

void DominoHands::Open(const std::vector<CardData>& hands) {
    Start(OpenCoroutine(hands));
}

Routine DominoHands::OpenCoroutine(std::vector<CardData> hands) {
    for (const CardData& hand : hands) {
        PosCard& source = *ring->At(hand.sit).posCard;
        PosCard& target = *ring->At(hand.sit).posOpen;
        // Somebody who came in after the deal has not seen the tiles go out.
        while (source.Count() < QiuTiles && deck->TopCard())
            source.GetCard(deck->TopCard());
        // Skips a seat that the deck could not fill, and one whose hand already lies open, so a
        // repeated Open adds no tiles to it. A skipped seat costs no delay.
        if (source.Count() != QiuTiles || !target.Empty())
            continue;

        for (const int face : hand.cards) {
            if (Card* card = source.BottomCard()) {
                card->faceIdx = face;
                target.OpenCard(card, EnumOrderLayer::CardTurn);
            }
            // The count falls as tiles leave, so a four-tile hand pauses once, after its second
            // tile, and opens as two pairs.
            if (source.Count() == QiuTiles / 2)
                co_await Seconds(CardDrawDelay);
        }
        Audio::PlayOneShot(EnumSound::open);
        // Not awaited: the next hand follows after cardOpenDelay, however long the value display
        // runs.
        Start(target.posValue->ShowOpenValue(hand, true));
        co_await Seconds(cardOpenDelay);
    }
}

void DominoHands::SetWinnerCardAlpha(const std::vector<int>& winnerSits, double seconds) {
    // Seats are numbered from 1 in ring order, and the counter advances once per seat. With
    // winners {2} and three seats, only the second stays lit; an empty list dims every row.
    for (int sit = 1; const RingSeat* seat : ring->All())
        FadeRow(*seat->posOpen, std::ranges::count(winnerSits, sit++) > 0, seconds);
}

} // namespace games
