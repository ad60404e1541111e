/*
 * Drives the tiles of a round by moving cards between the deck, the hands, the chain, the fold
 * piles and the opened piles. The slow passages run as coroutines on this component, so the two
 * gathering methods stop them before they move anything. The player's own choice is tied to the
 * rest by selectionFlight: the tile flies first, the move that confirms it waits for that flight,
 * and BeginTurn, Play and Stop land it before they go on.
 */
#include "games/gaple/GapleTiles.h"
#include "games/gaple/GapleRow.h"

#include "table/objects/pieces/PosGaple.h"

#include <set>

namespace games {

using rules::GapleEnd;

namespace {
constexpr double DeckMoveSeconds = 0.5;
constexpr double PrintFadeSeconds = 0.4;
constexpr double CardOpenDelay = 0.6;
constexpr double AfterPassSeconds = 0.5;
} // namespace

void GapleTiles::OnCreated() {
    sign->onPointAt.Set(this, [this](const std::vector<int>& sits) { layout->ShowLightningPulse(sits); });
    sign->onLeave.Set(this, [this] { layout->HideLightning(); });
}

void GapleTiles::MoveDeckTo(const Node& place) {
    deck->posShuffleCenter->SetActive(true);
    posShuffle->KillTweens();
    Animate(posShuffle).Move(place.Position(), DeckMoveSeconds);
}

// The felt's lettering would show between the lanes of the chain, and between the opened hands.
void GapleTiles::ShowPrint(bool visible) {
    // The former fade is dropped first, so that two fades in opposite directions never work on the
    // same print.
    printFade.Kill();
    printFade = Animate(print).Fade(visible ? 1 : 0, PrintFadeSeconds);
}

// Does without a wait what CollectCoroutine does over many frames, so a caller can draw from the
// deck as soon as it returns, as the setting up of a table in mid-round does.
void GapleTiles::GatherNow() {
    StopAllRoutines();
    hands->Stop();
    selectionFlight.Kill();
    sign->Hide();
    chain->ClearTo(*posShufflePick);
    ShowPrint(true);
    deck->posShuffleCenter->SetActive(true);
    deck->CollectAll();
    for (const int sitNo : gaple::sitAvailable)
        layout->Seat(sitNo).posOpen->HideValue();
}

void GapleTiles::ResetCard(bool newRound) {
    StopAllRoutines();
    hands->Stop();
    MoveDeckTo(*posShuffleTop);
    ShowPrint(true);
    Start(CollectCoroutine(newRound));
}

// Once the deck is back with the dealer, the tiles come to the pick pile a row a frame, and from there are
// stacked on the deck one by one.
Routine GapleTiles::CollectCoroutine(bool newRound) {
    constexpr double stackDelay = 0.01;
    // The hold lives in the coroutine's own frame, so it lasts across every wait below and is
    // released when the coroutine ends.
    const DealHold gathering(layout->DealInProgress);
    co_await Seconds(DeckMoveSeconds);
    Audio::Play(EnumSound::take);
    selectionFlight.Kill();
    sign->Hide();
    chain->ClearTo(*posShufflePick);
    const auto collect = [this](PosCard& row) {
        SetRowAlpha(row, true);
        row.MoveAllTo(*posShufflePick);
    };
    for (const int sitNo : gaple::sitAvailable) {
        collect(hands->HandOf(sitNo));
        collect(*layout->Seat(sitNo).posCard);
        co_await NextFrame();
    }
    for (const int sitNo : gaple::sitAvailable) {
        layout->Seat(sitNo).posOpen->HideValue();
        collect(*layout->Seat(sitNo).posOpen);
        co_await NextFrame();
    }
    for (const int sitNo : gaple::sitAvailable) {
        collect(*layout->Seat(sitNo).posFold);
        co_await NextFrame();
    }
    collect(*hands->posTurn);
    co_await NextFrame();
    // One pass for each card of the deck. The card that is reset and the one taken from the bottom
    // of the pick pile need not be the same; only the number of passes has to match.
    for (int order = 0; Card * card : deck->CardList) {
        card->ResetCard(order++, true);
        deck->posShuffleCenter->AddCard(posShufflePick->BottomCard());
        co_await Seconds(stackDelay);
    }
    // A tile left anywhere else, as on a pile of a shuffle that was cut short, would be missing from the
    // deal.
    if (deck->posShuffleCenter->Count() != std::ssize(deck->CardList))
        deck->CollectAll();
    if (newRound)
        Start(ShuffleCoroutine());
}

void GapleTiles::Shuffle() {
    GatherNow();
    Start(ShuffleCoroutine());
}

Routine GapleTiles::ShuffleCoroutine() {
    const DealHold shuffling(layout->DealInProgress);
    constexpr double pause = 0.5;
    MoveDeckTo(*posShuffleBottom);
    Audio::PlayOneShot(EnumSound::card);
    co_await Seconds(DeckMoveSeconds);
    layout->dealer->ShowHideText("NEW ROUND", Dealer::Sentence);
    layout->MoveChipDealerHome();
    co_await Seconds(pause);
    co_await deck->Shuffle();
}

void GapleTiles::InitTableCards(const std::vector<GapleCardData>& moves) {
    for (const GapleCardData& move : moves) {
        if (Card* card = deck->TopCard()) {
            // Cards carry no fixed face, so whichever is on top of the deck becomes the tile of
            // this move.
            card->faceIdx = move.faceIdx;
            DrawToTable(*card, move);
        } else {
            core::LogError() << "Card is null";
        }
    }
    // A full deck means that no tile has gone to a hand or to the table, so it stays in sight.
    if (deck->posShuffleCenter->Count() == rules::tileCount)
        return;
    Audio::PlayOneShot(EnumSound::card);
    MoveDeckTo(*posShuffleBottom);
    // Must follow MoveDeckTo, which switches the same pile on.
    deck->posShuffleCenter->SetActive(false);
}

void GapleTiles::BeginTurn(const gaple::Turn& turn, OnChoice onChoice) {
    LandSelection();
    hands->BeginTurn(turn, Guard([=, this](Card& card) { OnSelectCard(card, turn, onChoice); }));
}

void GapleTiles::EndTurn() {
    chain->ResetSelection();
    ResetTileTouch(*hands->posTurn, nullptr, true);
    hands->posTurn->ShowHideInfoText(false);
}

void GapleTiles::OnSelectCard(Card& card, const gaple::Turn& turn, const OnChoice& onChoice) {
    const rules::GapleChain ends{turn.topValue, turn.botValue};
    // Without a real choice the tile leaves at once with the end given as Any. Otherwise nothing
    // flies until the player picks an end on the chain.
    if ((turn.topIndex == 0 && turn.botIndex == 0) || !ends.OffersChoice(card.faceIdx))
        return DrawSelection(card, GapleEnd::Any, onChoice);
    const auto choose = [&](GapleEnd end) {
        // The end and the callback are copied because the player answers after this method has
        // returned. The card is held by reference and has to outlive the choice.
        return Guard([=, this, &card] { DrawSelection(card, end, onChoice); });
    };
    chain->SelectPosition(choose(GapleEnd::Top), choose(GapleEnd::Bot));
}

void GapleTiles::DrawSelection(Card& card, GapleEnd end, const OnChoice& onChoice) {
    chain->ResetSelection();
    // The flight is stored before the choice is reported, so that the Play which answers it can
    // see that the tile is still under way.
    selectionFlight = hands->FlyToSelection(card);
    Call(onChoice, card.faceIdx, end);
}

// The chain grows in the order of the moves, so a move that waits for the flight goes before any other.
void GapleTiles::LandSelection() {
    // The member is emptied before the flight is completed. Completion may run a waiting Play,
    // which would queue itself again if it still found an active flight here.
    std::exchange(selectionFlight, {}).Complete();
}

void GapleTiles::Play(const GapleCardData& move) {
    const bool own = hands->IsOwn(move.sitNo);
    // The same move is run again when the flight ends. If another seat's move comes in meanwhile,
    // LandSelection below ends the flight early and this one is laid first.
    if (own && selectionFlight.IsActive()) {
        selectionFlight.OnComplete(Guard([this, move] { Play(move); }));
        return;
    }
    LandSelection();
    Card* card = hands->TakeTile(move.sitNo, move.faceIdx);
    if (card)
        DrawToTable(*card, move);
    // Runs even when no tile was found, so the hand is tidied in either case. A pass by the own
    // seat holds the return of the hand back by 0.5 seconds; a laid tile does not.
    if (own)
        hands->RestorePlayerTurn(move.enumGapleCard == EnumGapleCard::IsSkipped ? AfterPassSeconds : 0);
    else
        CloseHandGap(hands->HandOf(move.sitNo));
}

void GapleTiles::DrawToTable(Card& card, const GapleCardData& move) {
    // Leaves before the reset, so a card with an unknown move keeps its state and its place.
    if (move.enumGapleCard == EnumGapleCard::IsUknown)
        return;
    card.ResetCard(0, true);
    // A skipped tile goes to its seat's fold pile and returns here, so the chain, the print and
    // the dealer chip stay as they were.
    if (move.enumGapleCard == EnumGapleCard::IsSkipped) {
        layout->Seat(move.sitNo).posFold->FoldCard(&card);
        seats->SetStat(move.sitNo, EnumStat::PASS);
        Audio::PlayOneShot(EnumSound::loose);
        return;
    }
    chain->Lay(card, move.enumGapleCard);
    ShowPrint(false);
    Audio::PlayOneShot(card.isBalakGaple ? EnumSound::blip : EnumSound::open);
    if (card.isBalakGaple)
        layout->ZapTile(card);
    layout->MoveChipDealer(move.sitNo);
}

void GapleTiles::Stop(const gaple::Stop& stop) {
    // Has to come before the chain is cleared: a last move that waits for the flight is then laid
    // first and swept up with the others, not added to an empty chain.
    LandSelection();
    hands->FinishDeal();
    layout->HideLightning();
    layout->MoveChipDealerHome();
    MoveDeckTo(*posShuffleTop);
    chain->ClearTo(*posShufflePick);
    Start(StopCoroutine(stop));
}

// Takes its argument by value, as OpenCoroutine does, because the caller's data may be gone by the
// time a wait is over.
Routine GapleTiles::StopCoroutine(gaple::Stop stop) {
    constexpr double beforeSign = 0.5;
    constexpr double signSeconds = 3;
    constexpr double beforeFolding = 4;
    constexpr double foldStatSeconds = 2;
    co_await Seconds(beforeSign);
    layout->dealer->ShowHideText(stop.deadEnd ? "GAPLE - DEAD END" : "GAME FINISH");
    // A dead end wins over a named seat. Without a dead end, a seat number above 0 selects the
    // second text and 0 or less the third.
    const QString key = stop.deadEnd ? "Alert041" : stop.namedSit > 0 ? "Alert042" : "Alert043";
    sign->Show({}, SingletonLanguange::Get(key, gaple::GapleSit(stop.namedSit)), stop.markedSits, {},
               signSeconds);
    // Counted from Stop, the sign appears at 0.5 seconds, has landed at 1, begins to leave at 4
    // and is gone at 4.5. Folding starts at 0.5 + 4 = 4.5, just as the table is free.
    co_await Seconds(beforeFolding);

    std::set<int> folded;
    for (const GapleCardData& tile : stop.leftOver) {
        layout->Seat(tile.sitNo).posFold->FoldCard(hands->TakeTile(tile.sitNo, tile.faceIdx));
        // The insertion succeeds only for a seat's first tile, so leftovers of seats 2, 2 and 4
        // give two sounds and two stats, not three.
        if (folded.insert(tile.sitNo).second) {
            Audio::PlayOneShot(EnumSound::check);
            seats->Seat(tile.sitNo).SetStat(EnumStat::FOLD, {}, {}, foldStatSeconds);
        }
    }
}

void GapleTiles::Open(const std::vector<GapleCardData>& cDatas) {
    layout->dealer->ShowHideText("OPENING CARDS", Dealer::Announcement);
    OpenRows(cDatas);
}

void GapleTiles::OpenRows(const std::vector<GapleCardData>& cDatas) {
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    Start(OpenCoroutine(cDatas));
}

Routine GapleTiles::OpenCoroutine(std::vector<GapleCardData> cDatas) {
    constexpr int lastSeatOnTheRight = 3;
    // The map sorts by seat number, so seats open in ascending order whatever the order of the
    // tiles, while each seat's faces keep the order in which they came.
    std::map<int, std::vector<int>> facesBySeat;
    for (const GapleCardData& tile : cDatas)
        facesBySeat[tile.sitNo].push_back(tile.faceIdx);

    for (const auto& [sitNo, faces] : facesBySeat) {
        GapleSeat& seat = layout->Seat(sitNo);
        // The last face alone decides for the whole seat: faces 12 and -1 skip the tiles, the
        // sound and the pause.
        if (faces.back() >= 0) {
            for (const int face : faces) {
                // A table that was joined late has no pile to open.
                if (seat.posFold->Empty())
                    seat.posFold->GetCard(deck->TopCard());
                if (Card* card = seat.posFold->BottomCard()) {
                    card->RestoreAlpha();
                    card->faceIdx = face;
                    // Seat 3 still opens to the left, seat 4 is the first to open to the right.
                    OpenGapleTile(*seat.posOpen, card,
                                  sitNo <= lastSeatOnTheRight ? EnumDirection::Left : EnumDirection::Right);
                }
            }
            Audio::PlayOneShot(EnumSound::open);
            co_await Seconds(CardOpenDelay);
        }
        // Started without being awaited, so the next seat does not wait for this value to finish.
        Start(seat.posOpen->posGaple->ShowValue(0));
    }
}

} // namespace games
