/*
 * Plays a round's tile movements as coroutines: tiles leave the deck for the seats or the shared
 * table row, and the local player's own go on into the hand. ArrangeHand lays that hand in the
 * order of the best pairing and fetches copies of table tiles from the deck. `handSit` remembers
 * whose tiles were lifted, so that a later fold looks for them in the hand. A showdown opens each
 * seat's tiles before the table row goes back to the deck.
 */
#include "devtools/tableview/HoldemTiles.h"

#include "table/objects/pieces/HandOrder.h"
#include "table/objects/pieces/PosValue.h"
#include "table/popups/PopupCombo.h"

namespace devtools::tableview {

namespace {

// CardDrawDelay and CardFoldDelay follow single tiles, CardOpenDelay a whole seat's opening.
// ButtonDealSeconds goes to the dealer chip's move, which is not awaited, so dealing goes on
// meanwhile.
constexpr double CardDrawDelay = 0.2;
constexpr double CardOpenDelay = 0.6;
constexpr double CardFoldDelay = 0.01;
constexpr double ButtonDealSeconds = 1.5;
constexpr double AfterDealSeconds = 0.2;
constexpr double SettleSeconds = 0.5;
constexpr double TableTileSeconds = 0.5;
constexpr double ArrangedSeconds = 1;
constexpr double HandClosingSeconds = 1;
constexpr double AfterShowdownSeconds = 1;
// Copies of the table's tiles settle quickly beside the own ones.
constexpr float CopyDamp = 0.1f;
constexpr int OpenedFaces = 4;

// Whether the signed-in player holds the hand at that seat in this round.
bool PlaysAt(int sit) {
    return User::Instance && PIO::userHasTurn && PIO::userSitNo == sit;
}

// 0 stands for no seat: the deals end without lifting tiles when `local` is not above it.
int LocalSeat(bool testDrawPlayerCard) {
    return testDrawPlayerCard ? SeatCarousel::BottomSlot : 0;
}

// A piece that starts where another lies, so that it seems to come from there.
void PlaceOver(Card& piece, const Node& over) {
    piece.node.SetPosition(over.Position());
    piece.node.SetEuler(over.Euler());
}

} // namespace

// The count read before the tile joins the list decides its place. Below QiuTiles the tile is laid
// out at that index; from there up to the sixth it joins the list but returns early, without a
// place or sorting of its own. The third tile finds 2 in the row and goes to x = 2 * cardHalf.
void DrawHoldemTurn(PosCard& row, Card* card) {
    constexpr float narrowGap = 0.02f;
    constexpr int withTableTiles = 6;
    if (!card) {
        core::LogError() << "card is null";
        return;
    }
    row.Enter(*card, Piece::QuickDamp, narrowGap);
    card->isHiding = false;
    const int before = row.Count();
    if (before < withTableTiles)
        row.CardList.emplace_back(card);
    if (before >= QiuTiles && before < withTableTiles)
        return;
    const int laidOut = before < QiuTiles ? before : 0;
    row.Shift(laidOut, row.cardHalf);
    card->SetSorting(EnumOrderLayer::Default, FirstHandOrder - 1 + row.Count());
    card->TargetTranslate(Vec(laidOut * row.cardHalf, 0), FaceUp);
}

Routine HoldemTiles::DrawCard0(std::vector<CardData> cDatas, bool testDrawPlayerCard) {
    return DealRound(std::move(cDatas), testDrawPlayerCard, false);
}

Routine HoldemTiles::DrawCard1(std::vector<CardData> cDatas, bool testDrawPlayerCard) {
    return DealRound(std::move(cDatas), testDrawPlayerCard, true);
}

// The records are taken by value because the coroutine goes on after the call that made it has
// returned. With `arrange`, ArrangeHand fetches the copies of table tiles; without it, the last
// loop here adds them.
Routine HoldemTiles::DealRound(std::vector<CardData> cDatas, bool testDrawPlayerCard, bool arrange) {
    if (arrange)
        hands->Disarm();
    // Lives in the coroutine's frame, so the early returns too end the count of running deals that
    // FoldCoroutineHoldem checks.
    const DominoHands::Dealing dealing(*hands);
    const SeatCarousel& ring = *hands->ring;
    // Table records have a negative seat, so the chip goes to the first record that names one: for
    // seats -1, 3, 5 it moves to seat 3.
    if (const auto seated = std::ranges::find_if(cDatas, [](const CardData& tile) { return tile.sit > 0; });
        seated != cDatas.end())
        hands->MoveDealerChip(*ring.At(seated->sit).posDealerChip, ButtonDealSeconds);

    int local = LocalSeat(testDrawPlayerCard);
    for (const CardData& tile : cDatas) {
        if (User::Instance && tile.sit > 0 && tile.sit == PIO::userSitNo && (!arrange || PIO::userHasTurn))
            local = tile.sit;
        if (Card* card = hands->deck->TopCard()) {
            card->faceIdx = tile.faceIdx;
            if (tile.sit < 0) {
                posTableCard->OpenCard(card, EnumOrderLayer::CardTurn);
                Audio::PlayOneShot(EnumSound::open);
            } else {
                ring.At(tile.sit).posCard->DrawCard(card, ::rules::hiddenTile, EnumOrderLayer::CardTable);
                Audio::PlayOneShot(EnumSound::card);
            }
        }
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(AfterDealSeconds);
    if (local <= 0 || !(testDrawPlayerCard || PlaysAt(local)))
        co_return;

    co_await LiftOwnTiles(local);
    if (arrange) {
        co_await ArrangeHand(false);
        co_return;
    }
    // A copy of the list, since the loop suspends at each tile and the row could change in the
    // meantime.
    const std::vector<Ref<Card>> shared = posTableCard->CardList;
    for (Card* tile : shared) {
        Card* copy = hands->deck->TopCard();
        if (!copy)
            continue;
        copy->SetDamp(CopyDamp);
        copy->faceIdx = tile->faceIdx;
        copy->Idx = tile->Idx;
        PlaceOver(*copy, tile->node);
        DrawHoldemTurn(*hands->posTurn, copy);
        co_await Seconds(CardDrawDelay);
    }
    hands->posTouch->EnableTouch();
}

// Empties the seat's row into the hand from the bottom up. The loop ends when the row has no tile
// left, so it counts on DrawHoldemTurn to take each one out. The portrait's taps stay off until
// RestorePlayerTurnHoldem turns them on.
Routine HoldemTiles::LiftOwnTiles(int sit) {
    handSit = sit;
    hands->SetProfileClick(sit, false);
    PosCard& row = *hands->ring->At(sit).posCard;
    while (Card* card = row.BottomCard()) {
        card->Idx = hands->posTurn->Count();
        DrawHoldemTurn(*hands->posTurn, card);
        Audio::PlayOneShot(EnumSound::take);
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(SettleSeconds);
}

// The pairing rules take the two own tiles and the four of the table. The hand's copies of table tiles are
// left out of the search, and the hand is laid anew in the order found, copies and all.
Routine HoldemTiles::ArrangeHand(bool showPanel) {
    PosCard& hand = *hands->posTurn;
    const std::vector<int> tableFaces = posTableCard->Faces();
    std::vector<Card*> pieces;
    // Slots number the own tiles first, then the table's. With 3 and 15 in the hand and 7, 8, 9,
    // 10 on the table, slots 0 and 1 are the own tiles and slot 3 is the 8; a copy of 8 in the
    // hand gets no slot.
    for (Card* card : hand.CardList)
        if (std::ranges::count(tableFaces, card->faceIdx) == 0)
            pieces.push_back(card);
    for (Card* card : posTableCard->CardList)
        pieces.push_back(card);
    std::vector<::rules::SlotTile> slotTiles;
    for (int slot = 0; const Card* card : pieces)
        slotTiles.push_back({slot++, card->faceIdx});

    const int comboIdx = ::rules::CardUtil::GetBestCombo(slotTiles, comboDatas);
    if (const auto order = ::rules::CardUtil::ArrangedOrder(comboIdx, slotTiles)) {
        std::vector<Card*> unused(hand.CardList.begin(), hand.CardList.end());
        std::vector<Card*> arranged;
        for (const int slot : *order) {
            const Card& entry = *pieces[std::size_t(slot)];
            // A hand tile with the wanted face is used first and struck from `unused`, so that it
            // can't serve twice. Failing that, a deck tile takes the face and starts over the
            // piece it copies.
            const auto same = std::ranges::find(unused, entry.faceIdx, &Card::faceIdx);
            Card* card = same != unused.end() ? *same : hands->deck->TopCard();
            if (!card)
                continue;
            if (same != unused.end()) {
                unused.erase(same);
            } else {
                // The tile joins the hand only in the last loop, so it leaves the deck now; the
                // next TopCard could otherwise return it again.
                hands->deck->posShuffleCenter->RemoveCard(*card);
                PlaceOver(*card, entry.node);
            }
            card->faceIdx = entry.faceIdx;
            card->Idx = slot;
            arranged.push_back(card);
        }
        // Emptied before the tiles are laid, so that DrawHoldemTurn counts from the start and the
        // first tiles of the order get the laid-out places.
        hand.CardList.clear();
        for (Card* card : unused)
            hands->deck->posShuffleCenter->AddCard(card);
        for (Card* card : arranged)
            DrawHoldemTurn(hand, card);
    }
    co_await Seconds(ArrangedSeconds);
    if (comboIdx >= 0)
        hands->posTouch->InitTouch(comboIdx);
    else
        hands->posTouch->EnableTouch();
    if (showPanel)
        betController->Show({});
    betController->ShowHideCombo(true, comboDatas);
}

Routine HoldemTiles::DrawPlayerCard(std::vector<CardData> cDatas, bool testDrawPlayerCard) {
    const DominoHands::Dealing dealing(*hands);
    // The chip's move below reads the first record, so there must be one.
    if (cDatas.empty())
        co_return;
    const SeatCarousel& ring = *hands->ring;
    hands->MoveDealerChip(*ring.At(cDatas.front().sit).posDealerChip, ButtonDealSeconds);
    int local = LocalSeat(testDrawPlayerCard);
    for (const CardData& tile : cDatas) {
        if (PlaysAt(tile.sit))
            local = tile.sit;
        if (Card* card = hands->deck->TopCard()) {
            card->faceIdx = tile.faceIdx;
            ring.At(tile.sit).posCard->DrawCard(card, ::rules::hiddenTile, EnumOrderLayer::CardTable);
            Audio::PlayOneShot(EnumSound::card);
        }
        co_await Seconds(CardDrawDelay);
    }
    if (local <= 0 || !(testDrawPlayerCard || PlaysAt(local)))
        co_return;
    handSit = local;
    hands->SetProfileClick(local, false);
    PosCard& row = *ring.At(local).posCard;
    while (Card* card = row.BottomCard()) {
        card->Idx = hands->posTurn->Count();
        DrawHoldemTurn(*hands->posTurn, card);
        Audio::PlayOneShot(EnumSound::take);
        co_await Seconds(CardDrawDelay);
    }
    hands->posTouch->EnableTouch();
}

Routine HoldemTiles::DrawTableCard(std::vector<CardData> cDatas, bool testDrawPlayerCard) {
    const DominoHands::Dealing dealing(*hands);
    hands->posTouch->DisableTouch();
    int local = testDrawPlayerCard ? SeatCarousel::BottomSlot : PIO::userSitNo;
    for (const CardData& tile : cDatas) {
        if (User::Instance && tile.sit == PIO::userSitNo && PIO::userHasTurn)
            local = tile.sit;
        Card* card = hands->deck->TopCard();
        if (!card)
            continue;
        card->Idx = hands->posTurn->Count() + 1;
        card->faceIdx = tile.faceIdx;
        posTableCard->OpenCard(card, EnumOrderLayer::CardTurn);
        Audio::PlayOneShot(EnumSound::open);
        co_await Seconds(TableTileSeconds);
    }
    co_await Seconds(TableTileSeconds);
    if (local <= 0 || !(testDrawPlayerCard || PlaysAt(local)))
        co_return;
    hands->SetProfileClick(local, false);
    // The hand has no copies of the new table tiles yet; ArrangeHand draws those that the order
    // uses.
    co_await ArrangeHand(testDrawPlayerCard);
}

Routine HoldemTiles::RestorePlayerTurnHoldem(int sitNo, OnCallback callback) {
    hands->posTouch->DisableTouch();
    betController->ShowHideCombo(false, {});
    if (PopupCombo::Instance)
        PopupCombo::Instance->Hide();
    co_await Seconds(HandClosingSeconds);
    hands->SetProfileClick(sitNo, true);
    Call(callback);
}

// The own tiles of the player's seat lie in the hand, with the copies of the table's, which go back to the
// deck.
Routine HoldemTiles::FoldCoroutineHoldem(int sitNo) {
    if (hands->DealInProgress())
        co_return;
    const RingSeat& seat = hands->ring->At(sitNo);
    PosCard& row = *seat.posCard;
    row.HideValue();
    // `posFold` only gathers the tiles; the last loop passes them on to the row's FoldCard, bottom
    // first.
    while (Card* card = row.TopCard()) {
        seat.posFold->AddCard(card);
        co_await Seconds(CardFoldDelay);
    }
    if (sitNo == handSit) {
        // These faces sort the hand. With 7, 8, 9, 10 on the table and 3, 15, 8, 9 in the hand, 8
        // and 9 go to the deck, 3 and 15 to the fold.
        const std::vector<int> tableFaces = posTableCard->Faces();
        hands->Disarm();
        while (Card* card = hands->posTurn->TopCard()) {
            (std::ranges::count(tableFaces, card->faceIdx) ? *hands->deck->posShuffleCenter : *seat.posFold)
                .AddCard(card);
            co_await Seconds(CardFoldDelay);
        }
    }
    if (seat.posFold->Empty())
        co_return;
    while (Card* card = seat.posFold->BottomCard()) {
        card->isFold = true;
        row.FoldCard(card);
        co_await Seconds(CardFoldDelay);
    }
    Audio::PlayOneShot(EnumSound::fold);
}

// The fallback tile need not match, as the caller writes the wanted face on it. An empty hand
// gives null, and the caller skips that face.
Card* HoldemTiles::HandTileFor(int face) const {
    Card* same = hands->posTurn->GetCardByFaceIndex(face);
    return same ? same : hands->posTurn->TopCard();
}

Routine HoldemTiles::OpenCoroutineHoldem(std::vector<CardData> openDatas, OnCallback onCallback) {
    for (const CardData& record : openDatas) {
        const RingSeat& seat = hands->ring->At(record.sit);
        // A seat that already shows open tiles is passed over, sound and pause included.
        if (!seat.posOpen->Empty())
            continue;
        const int faces = std::min<int>(OpenedFaces, std::ssize(record.cards));
        for (int k = 0; k < faces; ++k) {
            const int face = record.cards[std::size_t(k)];
            // A face without an entry in `sits` counts as the seat's own. With cards 3, 8, 15, 9
            // and sits 2, -1, 2, only the 8 is a copy of a table tile.
            const bool shared = k < std::ssize(record.sits) && record.sits[std::size_t(k)] < 0;
            Card* card = shared ? hands->deck->TopCard() : seat.posCard->TopCard();
            if (card && shared) {
                const Card* over = posTableCard->GetCardByFaceIndex(face);
                PlaceOver(*card, over ? over->node : posTableCard->node);
            }
            // Once the deck is spent, and for the player's own tiles, the closed hand still holds them.
            if (!card)
                card = HandTileFor(face);
            if (!card)
                continue;
            card->faceIdx = face;
            seat.posOpen->OpenCard(card, EnumOrderLayer::CardTurn);
        }
        Audio::PlayOneShot(EnumSound::open);
        if (seat.posOpen->posValue)
            Start(seat.posOpen->posValue->ShowOpenValue(record, true));
        co_await Seconds(CardOpenDelay);
    }
    // Comes after the last seat, because the copies above take their starting places from the
    // tiles on the table.
    RestoreTableCard();
    co_await Seconds(AfterShowdownSeconds);
    Call(onCallback);
}

void HoldemTiles::RestoreTableCard() {
    EnableTiles(*posTableCard, true);
    SetRowAlpha(*posTableCard, true);
    posTableCard->HideValue();
    posTableCard->MoveAllTo(*hands->deck->posShuffleCenter);
    Audio::Play(EnumSound::take);
}

std::vector<int> HoldemTiles::ReadFaces(const QString& cardString) {
    // A split gives at least one part, so there is one to drop. "3~15~" yields 3 and 15, while
    // "3~15" yields only 3. Parts that are no number or no valid face are left out silently.
    QStringList parts = cardString.split('~');
    // What follows the last "~" is no face.
    parts.removeLast();
    std::vector<int> faces;
    for (const QString& part : parts) {
        bool isNumber = false;
        const int face = part.toInt(&isNumber);
        if (isNumber && face >= 0 && face < ::rules::tileCount)
            faces.push_back(face);
    }
    return faces;
}

void HoldemTiles::InitTableCards(const QString& cardString) {
    for (const int face : ReadFaces(cardString)) {
        Card* card = hands->deck->TopCard();
        if (!card)
            return;
        card->faceIdx = face;
        posTableCard->OpenCard(card, EnumOrderLayer::CardTurn);
    }
}

// Passes the face itself to DrawCard, where the deals pass hiddenTile. A spent deck ends the loop,
// and the tiles laid so far stay.
void HoldemTiles::InitPlayerCards(int sit, const QString& cardString) {
    for (const int face : ReadFaces(cardString)) {
        Card* card = hands->deck->TopCard();
        if (!card)
            return;
        hands->ring->At(sit).posCard->DrawCard(card, face, EnumOrderLayer::CardTable);
    }
}

} // namespace devtools::tableview
