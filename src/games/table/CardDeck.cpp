/*
 * Keeps one set of 52 card objects and moves them between the deck and the shuffle piles, without
 * making new ones for a new hand. A card's value is set in Draw as it is dealt, so the shuffle is
 * only for the eye. Shuffle takes the cards that PickUp has put on posShufflePick and stacks them
 * on the deck again over several frames.
 */
#include "games/table/CardDeck.h"

#include "app/util/Util.h"

namespace games {

namespace {
constexpr int DeckSize = 52;
constexpr double PickUpSeconds = 0.5;
constexpr double CutDelay = 0.005;
constexpr double BeforeRiffleSeconds = 0.4;
constexpr double CardStackDelay = 0.01;
} // namespace

void CardDeck::InitCards() {
    for (int index = 0; index < DeckSize; ++index) {
        Cardrm& card = Instantiate<Cardrm>(posShuffleCenter);
        card.node.SetName(QString::asprintf("rmcard%02d", index));
        card.ResetCard(index, true, EnumOrderLayer::CardTable);
        card.idx = index;
        posShuffleCenter->GetCard(&card);
        CardList.emplace_back(card);
    }
}

Cardrm* CardDeck::Draw(const rules::RMCard& value) {
    // The card is turned up where it lies. Moving it to a row is left to the caller, and until
    // then it remains the top card.
    Cardrm* card = TopCard();
    if (card) {
        card->SetValue(value);
        card->ShowFrontFace();
    }
    return card;
}

void CardDeck::CollectAll() {
    for (int order = 0; Cardrm * card : CardList) {
        // A tween still running would carry the card away from the deck again.
        card->node.KillTweens();
        card->SetDisabled({}, false, 1, 0);
        card->ResetCard(order++, true, EnumOrderLayer::CardTable);
        posShuffleCenter->GetCard(card);
    }
}

void CardDeck::PickUp(PosCardRm& row) {
    row.MoveAllTo(*posShufflePick);
}

Routine CardDeck::Shuffle(bool riffle, bool pauseAfterDeck) {
    if (!posShuffleCenter->Empty()) {
        PickUp(*posShuffleCenter);
        if (pauseAfterDeck)
            co_await NextFrame();
    }
    co_await Seconds(PickUpSeconds);
    for (int order = 0; Cardrm * card : CardList) {
        card->SetDisabled({}, false, 1, 0);
        card->ResetCard(order++, true, EnumOrderLayer::CardTable);
    }

    if (riffle) {
        Audio::Play(EnumSound::move);
        // Cards go left and right in turn, left first, so a full deck splits into 26 and 26. The
        // loop ends because AddCard takes each card off the pile.
        for (int index = 0; !posShufflePick->Empty(); ++index) {
            (Util::IsOdd(index) ? posShuffleRight : posShuffleLeft)->AddCard(posShufflePick->TopCard());
            co_await Seconds(CutDelay);
        }
        co_await Seconds(BeforeRiffleSeconds);
        Audio::Play(EnumSound::shuffle);
    }
    // A routine that another one overtook finds some piles empty, and skips them.
    for (int order = 0; order < DeckSize; ++order) {
        // Right comes first here, because the 52nd card was dealt there. Without a riffle the pile
        // is taken from the bottom, which keeps its order.
        PosCardRm& from = !riffle ? *posShufflePick : Util::IsOdd(order) ? *posShuffleLeft : *posShuffleRight;
        Cardrm* card = riffle ? from.TopCard() : from.BottomCard();
        if (card) {
            card->SetSortingOrder(order);
            posShuffleCenter->AddCard(card);
        }
        // Waits even when there was no card, so the stacking lasts at least 52 * 0.01 = 0.52 s.
        co_await Seconds(CardStackDelay);
    }
}

} // namespace games
