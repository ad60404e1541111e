/*
 * Animates one game's four tiles. DrawCard resets the table and deals them face down, and Open
 * then stores their values and starts a routine that turns them side by side, writing each side's
 * value after its second tile. Clear cuts off both, so a new deal can start at any point.
 */
#include "table/miniceme/CemeHands.h"

#include "rules/CardUtil.h"
#include "table/objects/pieces/CardPooler.h"

namespace table {

namespace {

constexpr int DealerSide = 0;
constexpr int PlayerSide = 1;
// Indices into cards, where 0 and 1 are the dealer's and 2 and 3 the player's. The tiles thus go
// out in turn, dealer first.
constexpr std::array DealOrder{0, 2, 1, 3};
constexpr double DealInterval = 0.2;
constexpr double DealSeconds = 0.5;
constexpr double FlipSeconds = 0.125;
constexpr double TilePause = 0.5;
constexpr double ValuePause = 1;

} // namespace

void CemeHands::Clear() {
    // Animations and routines stop before the cards are reset; a flip still running could
    // otherwise put a face back on a cleared card.
    KillOwnTweens();
    StopAllRoutines();
    SetProperty("titled", false);
    for (Label* value : values)
        value->SetText({});
    for (Image* card : cards) {
        card->SetActive(false);
        card->SetSprite(CardPooler::CardBack);
        card->node.SetLocalRotation({});
    }
}

void CemeHands::DrawCard(OnCallback onDealt) {
    Clear();
    const Sequence deal = NewSequence();
    for (std::size_t k = 0; k < DealOrder.size(); ++k) {
        Image& card = *cards.at(DealOrder[k]);
        card.node.SetPosition(posShuffle->Position());
        card.node.SetScale(0);
        card.SetActive(true);
        // The tiles set off at 0, 0.2, 0.4 and 0.6 seconds and each takes 0.5, so their flights
        // overlap and the last lands at 1.1. The move ends at the card's own local origin, its
        // place on the table.
        deal.Insert(k * DealInterval,
                    Animate(card).LocalMove({}, DealSeconds).SetEase(Ease::InOutBack).OnStart([] {
                        Audio::PlayOneShot(EnumSound::card);
                    }))
            .Join(Animate(card).Scale(1, DealSeconds).SetEase(Ease::InOutBack));
    }
    deal.OnComplete(std::move(onDealt));
}

void CemeHands::Open(const Tiles& tiles, OnCallback onOpened) {
    // Copied because the routine goes on reading the tiles after this call has returned, when the
    // caller's array may be gone.
    crdx = tiles;
    Start(OpeningCard(std::move(onOpened)));
}

Routine CemeHands::OpeningCard(OnCallback onOpened) {
    static constexpr std::array sides{PlayerSide, DealerSide};
    for (const int side : sides) {
        // Side 1 covers cards 2 and 3, side 0 covers cards 0 and 1.
        const int first = 2 * side;
        for (int index = first; index <= first + 1; ++index) {
            OpenCard(index);
            co_await Seconds(TilePause);
        }
        // A pair with a number that is no tile shows "?" instead of a value.
        const bool known = rules::IsTile(crdx[first]) && rules::IsTile(crdx[first + 1]);
        values.at(side)->SetText(
            known ? QString::number(rules::CardUtil::GetPairValue(crdx[first], crdx[first + 1])) : "?");
        co_await Seconds(ValuePause);
    }
    Call(onOpened);
}

void CemeHands::OpenCard(int index) {
    Audio::PlayOneShot(EnumSound::open);
    Image& card = *cards.at(index);
    // At 60 degrees the back still shows; at 120 the face shows at -60, and at 180 it lies flat at
    // 0.
    const auto turn = [&card, face = CardPooler::GetCardSprite(crdx[index])](double degrees) {
        // Past the edge-on angle the face shows, turned so that it is not mirrored.
        const bool over = degrees >= 90;
        if (over)
            card.SetSprite(face);
        card.node.SetLocalEuler(Vec(0, over ? degrees - 180 : degrees));
    };
    Animate(card).Value(0, 180, FlipSeconds, turn).SetEase(Ease::Linear);
}

} // namespace table
