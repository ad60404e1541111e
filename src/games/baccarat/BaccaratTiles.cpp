/*
 * Takes a round's tiles through three stages of two rows each: dealt closed into the draw rows,
 * turned over into the rest rows, and opened as full hands in the final rows before they return to
 * the rest rows. Each tile sequence raises `running` when it begins and lowers it where it ends.
 * Gathering and shuffling stop the routines first and reset that count by hand. Faces come from
 * the caller and are written onto the tiles as they open.
 */
#include "games/baccarat/BaccaratTiles.h"
#include "games/baccarat/BaccaratRow.h"

#include "app/localization/SingletonLanguange.h"
#include "table/objects/pieces/PosValue.h"

namespace games {

namespace {

constexpr double CardDrawDelay = 0.3;
constexpr double CardOpenDelay = 0.5;
constexpr double AfterDealSeconds = 1;
constexpr double ResultPause = 0.5;
constexpr double ResultSeconds = 4;
constexpr double BubbleSeconds = 3;

// Offsets into posCards of the player's row at each stage; the banker's is one further, so the
// rest rows are 2 and 3 and the final ones 4 and 5.
constexpr int DrawRow = 0;
constexpr int RestRow = 2;
constexpr int FinalRow = 4;

} // namespace

void BaccaratTiles::GatherNow() {
    StopAllRoutines();
    // A stopped routine never reaches its own decrement, so the count is cleared here.
    running = 0;
    for (const Ref<PosCard>& row : posCards) {
        SetRowAlpha(*row, true);
        row->HideValue();
    }
    deck->CollectAll();
}

// A deal or an opening still under way would take tiles off the piles as they are gathered, and leave the
// deck short: it stops first.
void BaccaratTiles::Shuffle(bool newRound) {
    StopAllRoutines();
    running = 0;
    Start(ShuffleCoroutine(newRound));
}

Routine BaccaratTiles::ShuffleCoroutine(bool newRound) {
    ++running;
    std::vector<Ref<PosCard>> rows;
    for (const Ref<PosCard>& row : posCards) {
        SetRowAlpha(*row, true);
        row->HideValue();
        rows.push_back(row);
    }
    Routine gather = deck->Regather(std::move(rows), newRound);
    co_await gather;
    --running;
}

void BaccaratTiles::DealFirstTiles(const std::array<int, 2>& faces) {
    Start(DealCoroutine(faces, false));
}

Routine BaccaratTiles::DealCoroutine(std::array<int, 2> faces, bool last) {
    ++running;
    for (int side = 0; side < 2; ++side) {
        PosCard& row = *posCards[std::size_t(DrawRow + side)];
        // A tile with this face already in the row is dealt again; otherwise the top of the deck
        // goes in. With neither, the side is skipped without sound or delay.
        Card* card = row.GetCardByFaceIndex(faces[std::size_t(side)]);
        if (!card)
            card = deck->TopCard();
        if (!card)
            continue;
        DealBaccaratTile(row, card, faces[std::size_t(side)], side == 1);
        Audio::PlayOneShot(EnumSound::card);
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(AfterDealSeconds);
    // Lowered before the first tiles open, because OpenFirstCoroutine counts itself.
    --running;
    if (!last)
        co_await OpenFirstCoroutine(faces);
}

Routine BaccaratTiles::OpenFirstCoroutine(std::array<int, 2> faces) {
    ++running;
    for (int side = 0; side < 2; ++side)
        if (OpenSide(side, RestRow, {faces[std::size_t(side)]}))
            co_await Seconds(CardOpenDelay);
    --running;
}

bool BaccaratTiles::OpenSide(int side, int offset, const std::vector<int>& faces) {
    PosCard& draw = *posCards[std::size_t(DrawRow + side)];
    PosCard& open = *posCards[std::size_t(offset + side)];
    // Tops the row up to the size of the hand: one tile in the row for a hand of two takes one
    // more from the deck. The count must then match exactly, so a row with too many tiles stays
    // closed as well.
    while (draw.Count() < int(faces.size()) && deck->TopCard())
        draw.GetCard(deck->TopCard());
    if (draw.Count() != int(faces.size()))
        return false;
    for (std::size_t k = 0; k < faces.size(); ++k) {
        // Opening takes the tile out of the draw row, so each pass finds the next one at the
        // bottom.
        Card* card = draw.BottomCard();
        // A double keeps its gilded face, once shown, for as long as the table is open.
        if (rules::CardUtil::IsBalakCard(faces[k]))
            card->isBalakGaple = true;
        // Whichever tile was drawn takes the face that the hand asks for.
        card->faceIdx = faces[k];
        OpenBaccaratTile(open, card, side == 1 && k == 1, EnumOrderLayer::CardTurn);
    }
    Audio::PlayOneShot(EnumSound::open);
    return true;
}

void BaccaratTiles::MoveRow(PosCard& from, PosCard& to, bool open, bool reverse) {
    // Ends once `from` is empty, as both branches take the bottom tile out of it.
    while (Card* card = from.BottomCard()) {
        if (open)
            OpenBaccaratTile(to, card, reverse, EnumOrderLayer::CardTable);
        else
            to.AddCard(card);
    }
}

void BaccaratTiles::Open(const baccarat::Opening& opening, double restoreSeconds) {
    Start(OpenCoroutine(opening, restoreSeconds));
}

// The opening works on its own copy of the winning areas, whatever the settlement does meanwhile.
Routine BaccaratTiles::OpenCoroutine(baccarat::Opening opening, double restoreSeconds) {
    ++running;
    for (int side = 0; side < 2; ++side) {
        SetRowAlpha(*posCards[std::size_t(RestRow + side)], true);
        posCards[std::size_t(RestRow + side)]->HideValue();
        MoveRow(*posCards[std::size_t(RestRow + side)], *posCards[std::size_t(DrawRow + side)], false, false);
    }
    co_await Seconds(restoreSeconds);
    if (!opening.hasBets) {
        --running;
        co_return;
    }
    // The second tiles have no face of their own before they are opened, so a side whose first tile is the
    // double blank finds that one in its row again and deals it once more.
    Routine deal = DealCoroutine({0, 0}, true);
    // `last` is true here, which keeps the deal from opening the first tiles again. The deal
    // counts itself in `running` on top of this opening.
    co_await deal;

    baseOpen->ShowHideBase(true);
    CardData player{.id = 0, .sit = 0, .val1 = opening.playerValue, .val2 = -1};
    CardData banker{.id = 1, .sit = 1, .val1 = -1, .val2 = opening.bankerValue};
    // A side that the stock cannot fill stays closed, and with the last one closed there is no result.
    bool opened = false;
    for (int side = 0; side < 2; ++side) {
        const auto& tiles = side == 0 ? opening.player : opening.banker;
        opened = OpenSide(side, FinalRow, {tiles[0], tiles[1]});
        if (!opened)
            continue;
        co_await Seconds(CardOpenDelay);
        // Started without waiting, so the value plays while the next side opens.
        if (PosValue* value = posCards[std::size_t(FinalRow + side)]->posValue)
            Start(value->OpenValueBaccarat(side == 0 ? player : banker));
    }
    if (!opened) {
        --running;
        co_return;
    }
    const BaccaratHand playerHand{opening.player, opening.playerValue};
    const BaccaratHand bankerHand{opening.banker, opening.bankerValue};
    baseOpen->ShowValue(opening.listWin, opening.winStat, &playerHand, &bankerHand);
    // A negative result gets neither the pause nor the bubble; 0 to 2 pick a text, so 2 shows
    // Generic040, and anything higher passes an empty one.
    if (opening.winStat >= 0) {
        co_await Seconds(ResultPause);
        static const char* const keys[] = {"Generic038", "Generic039", "Generic040"};
        if (opening.winStat <= 2)
            dealer->ShowHideText(SingletonLanguange::Get(keys[opening.winStat]), BubbleSeconds);
        else
            dealer->ShowHideText({}, BubbleSeconds);
    }
    if (PanelScore::Instance)
        PanelScore::Instance->AddScore(opening.listWin);
    co_await Seconds(ResultSeconds);

    baseOpen->HideValue();
    // Both hands go back face up to the rest rows, from where the next opening takes its tiles.
    for (int side = 0; side < 2; ++side) {
        posCards[std::size_t(FinalRow + side)]->HideValue();
        MoveRow(*posCards[std::size_t(FinalRow + side)], *posCards[std::size_t(RestRow + side)], true,
                side == 0);
        if (PosValue* value = posCards[std::size_t(RestRow + side)]->posValue)
            Start(value->OpenValueBaccarat(side == 0 ? player : banker));
    }
    baseOpen->ShowHideBase(false);
    if (BetControllerBaccarat::Instance)
        BetControllerBaccarat::Instance->SetWinLose(opening.listWin);
    --running;
}

} // namespace games
