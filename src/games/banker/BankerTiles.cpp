// The tiles of a banker round. Each lies in one row at a time: the deck, a place's row, the player's own
// hand, Bandar Ceme's shown first tile, an opened hand, and back to the deck at the next gathering.

#include "games/banker/BankerTiles.h"
#include "app/util/Util.h"
#include "protocol/tables/Banker.h"
#include "table/objects/pieces/PosValue.h"

using namespace protocol::literals;

namespace games {

using namespace banker;

namespace {

constexpr double CardDropDelay = 0.05;
// The pause after the last tile moves, before the hand is sorted, opened to touch or handed on to
// the next step.
constexpr double SettleSeconds = 0.5;
constexpr double GatherSeconds = 1;
constexpr double FadeSeconds = 0.5;
constexpr double SeatFadeSeconds = 1;

// The gap between two dealt tiles. Three Bandar QiuQiu hands of four tiles take 12 gaps of 0.2, so
// 2.4 seconds, plus SettleSeconds.
double CardDrawDelay(Game game) {
    return game == Game::BQiu ? 0.2 : 0.3;
}

double CardOpenDelay(Game game) {
    return game == Game::BQiu ? 0.6 : 0.7;
}

// A hand without one of these specials falls to the default and gets none, so the caller need not
// test for it first.
EnumSound SpecialSound(rules::EnumQiuSpecial special) {
    using enum rules::EnumQiuSpecial;
    switch (special) {
    case Six: return EnumSound::dsixdevil;
    case Twin: return EnumSound::dtwin;
    case Small5: return EnumSound::dsmall5;
    case Small: return EnumSound::dsmall;
    case Big43: return EnumSound::dbig43;
    case Big: return EnumSound::dbig;
    case Double: return EnumSound::ddouble;
    default: return EnumSound::none;
    }
}

} // namespace

// The open rows fade back, every tile goes to the pick pile and from there onto the deck, riffled for a new
// round.
Routine BankerTiles::ShuffleCoroutine(bool newShuffle) {
    // A count, not a flag: several routines here raise it on entry and lower it at their end, so
    // overlapping ones do not clear each other's mark. A new early exit has to lower it too.
    ++dealInProgress;
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    posTouch->DisableTouch();
    posTouch->DisableDrag(true);
    bool opened = false;
    // The upper bound is inclusive because the house has a row as well as the seats.
    for (int place = House; place <= SeatCount(Played()); ++place) {
        PosCard& open = *layout->Rows(place).posOpen;
        // Has to be read before CollectAll empties the rows, as the sweep sound further down
        // depends on it.
        opened = opened || !open.Empty();
        open.HideValue();
        SetRowAlpha(open, true);
    }
    co_await Seconds(GatherSeconds);
    for (const int sitNo : seats->Numbers())
        seats->Seat(sitNo).FadeInOut(1, SeatFadeSeconds);
    // The opened hands sweep off the table together.
    if (opened)
        Audio::PlayOneShot(EnumSound::whoosin);
    // The player may still hold tiles here, so this row is reset like the opened ones before its
    // tiles are gathered.
    SetRowAlpha(*posTurn, true);
    posTurn->HideValue();
    deck->CollectAll();
    co_await Seconds(SettleSeconds);
    // Without a new shuffle the routine only clears the table. With one, the shuffle is awaited,
    // so the deal counts as in progress until it ends.
    if (newShuffle) {
        layout->dealer->ShowHideText(SingletonLanguange::Get("Generic046"), BankerLayout::CallSeconds);
        co_await deck->Shuffle();
    }
    --dealInProgress;
}

Routine BankerTiles::DrawCoroutine(std::vector<DealtHand> hands, double delay) {
    ++dealInProgress;
    if (Played() == Game::BQiu)
        posTouch->DisableTouch();
    if (delay > 0)
        co_await Seconds(delay);
    // The first hand sets the number of rounds. A shorter hand is passed over once its faces run
    // out.
    const std::size_t tiles = hands.empty() ? 0 : hands.front().faces.size();
    for (std::size_t tile = 0; tile < tiles; ++tile)
        for (const DealtHand& hand : hands) {
            // A deal from an empty deck skips that tile.
            if (Card* card = deck->TopCard(); card && tile < hand.faces.size()) {
                layout->Rows(hand.sit).posCard->DrawCard(card, hand.faces[tile], EnumOrderLayer::CardTable);
                Audio::PlayOneShot(EnumSound::card);
            }
            // Waited even when no tile was dealt, so the rhythm of the deal stays even.
            co_await Seconds(CardDrawDelay(Played()));
        }
    co_await Seconds(SettleSeconds);
    // Started, not awaited: the count drops while the player's tiles may still be on their way up.
    // Bandar Ceme's hand is not brought up here.
    if (Played() == Game::BQiu)
        for (const DealtHand& hand : hands)
            if (layout->IsOwn(hand.sit, hand.conId))
                Start(DrawPlayerTurn(hand.sit, false));
    --dealInProgress;
}

// Bandar QiuQiu's tiles come up face up to be paired; Bandar Ceme's come hidden, to be uncovered by dragging.
Routine BankerTiles::DrawPlayerTurn(int sitNo, bool hidden) {
    PosCard& row = *layout->Rows(sitNo).posCard;
    layout->SetBottomProfile(false);
    // Ends only because DrawTurn takes the tile out of the row. The same holds for the other loops
    // that empty a row.
    while (Card* card = row.BottomCard()) {
        posTurn->DrawTurn(card, hidden ? EnumCardMode::HideAll : EnumCardMode::OpenAll);
        Audio::PlayOneShot(EnumSound::take);
        // Hidden tiles go up together, without a gap, and share the one settling pause below.
        if (!hidden)
            co_await Seconds(CardDrawDelay(Played()));
    }
    co_await Seconds(SettleSeconds);
    // The order is put right before input is enabled, so the player never moves tiles that are
    // about to be sorted.
    posTurn->SortByIdx();
    if (hidden) {
        posTouch->EnableDrag(EnumCardMode::HideAll, EnumLayout::simple);
    } else {
        posTouch->EnableTouch();
        betController->ShowMixSwitch([this] { posTouch->MixCard(); }, [this] { posTouch->SwitchCard(true); });
    }
}

Routine BankerTiles::RestorePlayerTurn(int sitNo, OnCallback callback) {
    // With nothing to bring back the callback still runs, at once, so whatever waits on it goes
    // on.
    if (posTurn->Empty() || !seats->IsSeat(sitNo)) {
        layout->SetBottomProfile(true);
        Call(callback);
        co_return;
    }
    // Input closes before the first wait, so the player cannot move a tile while the hand goes
    // home.
    betController->HideMixSwitch();
    posTouch->DisableTouch();
    posTouch->DisableDrag(true);
    co_await Seconds(Played() == Game::BQiu ? SettleSeconds : 0.2);
    while (Card* card = posTurn->BottomCard()) {
        // The tile goes back with a hidden face; OpenCoroutine writes the real one when the hand
        // is shown.
        layout->Rows(sitNo).posCard->DrawCard(card, rules::hiddenTile, EnumOrderLayer::CardTable);
        Audio::PlayOneShot(EnumSound::drop);
        co_await Seconds(CardDropDelay);
    }
    co_await Seconds(SettleSeconds);
    layout->SetBottomProfile(true);
    Call(callback);
}

// The immediate counterpart of RestorePlayerTurn: no waits and no callback, and the tiles go to
// the shuffle pile instead of the seat's row. That suits a lost seat or a table being rebuilt.
void BankerTiles::FoldPlayerTurn() {
    betController->HideMixSwitch();
    SetRowAlpha(*posTurn, true);
    posTurn->HideValue();
    posTouch->DisableTouch();
    posTouch->DisableDrag(true);
    while (Card* card = posTurn->TopCard())
        deck->posShuffleCenter->AddCard(card);
}

// Sends the hand as it lies, the higher pair first.
void BankerTiles::SendReady() {
    if (Played() == Game::BCeme) {
        PIO::Send<protocol::banker::ReadyCeme>();
    } else {
        posTouch->GetReadyCards([](const std::vector<Ref<Card>>& cards) {
            // Four faces are indexed below, so a hand of any other size sends nothing. Their order
            // carries the pairing: the first two are one pair, the last two the other.
            if (cards.size() == QiuTiles)
                PIO::Send<protocol::banker::ReadyQiu>(
                    "tile"_f = cards[0]->faceIdx, "tile"_f = cards[1]->faceIdx, "tile"_f = cards[2]->faceIdx,
                    "tile"_f = cards[3]->faceIdx);
        });
    }
    if (seats->IsSeat(PIO::userSitNo)) {
        layout->StopTimers(PIO::userSitNo);
        Start(RestorePlayerTurn(PIO::userSitNo, {}));
    }
}

// Bandar Ceme shows every player's first tile while the bets are made.
Routine BankerTiles::OpenPlayerCard(std::vector<DealtHand> hands, double delay) {
    ++dealInProgress;
    for (const DealtHand& hand : hands)
        if (Card* card = layout->Rows(hand.sit).posCard->BottomCard()) {
            // The face is set before the tile is opened. It takes the first entry, so a hand whose
            // row holds a tile must come with at least one face.
            card->faceIdx = hand.faces.front();
            layout->Rows(hand.sit).posOpen->OpenCard(card, EnumOrderLayer::CardTurn);
        }
    Audio::PlayOneShot(EnumSound::open);
    // Here the delay follows the opening, unlike in DrawCoroutine and OpenCoroutine, and keeps the
    // deal in progress while the tiles are looked at.
    if (delay > 0)
        co_await Seconds(delay);
    --dealInProgress;
}

void BankerTiles::RestoreOpenedCard(int sitNo) {
    // Places outside the house and the seats have no row to work on here, so they are turned away
    // before Rows is asked.
    if (sitNo < House || sitNo > SeatCount(Played()))
        return;
    while (Card* card = layout->Rows(sitNo).posOpen->BottomCard())
        layout->Rows(sitNo).posCard->DrawCard(card, rules::hiddenTile, EnumOrderLayer::CardTable);
}

void BankerTiles::FadeCard(bool opaque) {
    for (int place = House; place <= SeatCount(Played()); ++place)
        FadeRow(*layout->Rows(place).posOpen, opaque, FadeSeconds);
}

Routine BankerTiles::OpenCoroutine(std::vector<OpenHand> hands, double delay, OnCallback callback) {
    ++dealInProgress;
    if (delay > 0)
        co_await Seconds(delay);
    const int size = HandSize(Played());
    for (std::size_t index = 0; index < hands.size(); ++index) {
        const OpenHand& hand = hands[index];
        PosCard& source = *layout->Rows(hand.sit).posCard;
        PosCard& target = *layout->Rows(hand.sit).posOpen;
        // A tile already shown in posOpen goes back first, or the closed row would count one short
        // and draw an extra tile from the deck.
        RestoreOpenedCard(hand.sit);
        // A player who came in after the deal has not seen the tiles go out; an empty deck gives none.
        while (source.Count() < size && deck->TopCard())
            source.GetCard(deck->TopCard());
        // A row still short is passed over with no value, sound or pause; its sign is still shown
        // at the end.
        if (source.Count() != size)
            continue;
        for (int tile = 0; tile < size; ++tile) {
            if (Card* card = source.BottomCard()) {
                // Faces are given by position as the tiles leave the row, so it does not matter
                // which tile object lies where.
                card->faceIdx = hand.faces[tile];
                target.OpenCard(card, EnumOrderLayer::CardTurn);
            }
            // After the second tile, so the first pair is seen 0.2 seconds before the second.
            if (Played() == Game::BQiu && tile == 1)
                co_await Seconds(CardDrawDelay(Played()));
        }
        Audio::PlayOneShot(EnumSound::open);
        if (target.posValue) {
            if (Played() == Game::BQiu)
                Start(target.posValue->OpenValueBQiu({hand.isDealer, hand.special, hand.pair0, hand.pair1},
                                                     0.5));
            else
                Start(target.posValue->OpenValueBCeme(
                    CemeValue{hand.isDealer, hand.six, hand.twin, hand.pair0}, 0.5));
        }
        if (index + 1 == hands.size())
            Audio::PlayOneShot(EnumSound::reward3);
        co_await Seconds(CardOpenDelay(Played()));
        // Played after the pause, so the name of the hand is heard once its tiles have been seen.
        if (Played() == Game::BQiu)
            Audio::PlayOneShot(SpecialSound(hand.special));
        else if (hand.six || hand.twin || hand.pair0 == 9)
            Audio::PlayOneShot(hand.six ? EnumSound::dsix : hand.twin ? EnumSound::dtwin : EnumSound::dnine);
    }
    // An empty list also comes through here to the callback; its count of 0 - 1 is raised to 0, so
    // no sign is shown.
    co_await Seconds(1);
    // Every hand but the last, which the room sends as the banker's.
    for (const OpenHand& hand :
         hands | std::views::take(std::max<std::ptrdiff_t>(0, std::ssize(hands) - 1))) {
        // Draw is tested first, since a draw with a winValue of 0 would otherwise be marked as
        // lost.
        if (hand.draw)
            layout->ShowSign(hand.sit, "DRAW", false, EnumSound::none, 5);
        else if (hand.winValue > 0)
            layout->ShowSign(hand.sit, "WIN", false, EnumSound::none, Played() == Game::BQiu ? 5 : 3);
        else
            layout->ShowSign(hand.sit, "LOSE", true, EnumSound::none, 5);
    }
    // Lowered before the callback, so what runs there no longer counts this opening as in
    // progress.
    --dealInProgress;
    Call(callback);
}

} // namespace games
