/*
 * Keeps the chain as a centre tile and two arm lists, and works every position out afresh from
 * them. Laying a tile extends a list and retargets the whole chain, while the end markers take the
 * spare last slot of each arm. The lists and the row of cards must change together, as the layout
 * reads only the lists.
 */
#include "games/gaple/GapleChainRow.h"
#include "games/gaple/GapleRow.h"

#include <QtMath>

namespace games {

using rules::CardUtil::IsBalakCard;

// An empty chain still yields one slot per arm, so the back() calls in SelectPosition are valid.
ChainLayout GapleChainRow::Layout() const {
    ChainShape shape{centre && IsBalakCard(centre->faceIdx)};
    for (const Laid& laid : top)
        shape.top.push_back(IsBalakCard(laid.card->faceIdx));
    for (const Laid& laid : bot)
        shape.bot.push_back(IsBalakCard(laid.card->faceIdx));
    return ChainLayout::Of(shape);
}

Placement GapleChainRow::PlaceOf(const ChainSlot& slot, double tileWidth, bool topInwards) const {
    // A hair smaller than its slot, so that neighbours read as two tiles.
    constexpr double snug = 0.97;
    // The tile's top points along outwards unless it faces the centre: outwards (1, 0) gives 90
    // degrees, and -90 with topInwards.
    const QPointF up = topInwards ? -slot.outwards : slot.outwards;
    // On a tile that is turned face up, an angle about z runs clockwise.
    const double angle = qRadiansToDegrees(std::atan2(up.x(), up.y()));
    return {Position() + Vec(slot.centre.x(), slot.centre.y()) / PixelsPerUnit, FaceUp + Vec(0, 0, angle),
            Uniform(snug * tileWidth / Card::FullWidthInPixels)};
}

// IsTopTop and IsBotTop extend the top arm, the other arm places the bottom one; IsTopTop and
// IsTopBot turn the tile's top half inwards.
void GapleChainRow::Lay(Card& card, EnumGapleCard place) {
    using enum EnumGapleCard;
    if (place == IsCenter)
        centre = card;
    else
        (place == IsTopTop || place == IsBotTop ? top : bot)
            .push_back({card, place == IsTopTop || place == IsTopBot});
    card.isBalakGaple = IsBalakCard(card.faceIdx);
    card.ResetDamp();
    LayChainTile(*row, &card, card.node, 0);

    // The new tile may have made the chain too long for its size, so every tile is given its place.
    const ChainLayout layout = Layout();
    if (centre)
        centre->SetTarget(PlaceOf(layout.centre, layout.tileWidth, false));
    for (const auto& [arm, places] : {std::tie(top, layout.top), std::tie(bot, layout.bot)})
        for (std::size_t i = 0; i < arm.size(); ++i)
            arm[i].card->SetTarget(PlaceOf(places[i], layout.tileWidth, arm[i].topInwards));
}

void GapleChainRow::ClearTo(PosCard& pile) {
    ResetSelection();
    centre = nullptr;
    top.clear();
    bot.clear();
    // Works on the row, so it has to run before the tiles move to the pile.
    ResetBalakAndAlpha(*row);
    row->MoveAllTo(pile);
}

void GapleChainRow::SelectPosition(OnCallback onSelectTop, OnCallback onSelectBot) {
    const ChainLayout layout = Layout();
    Mark(*selectTop, layout.top.back(), layout.tileWidth, std::move(onSelectTop));
    Mark(*selectBot, layout.bot.back(), layout.tileWidth, std::move(onSelectBot));
}

void GapleChainRow::Mark(SpriteTouch& marker, const ChainSlot& slot, double tileWidth, OnCallback onSelect) {
    const Placement place = PlaceOf(slot, tileWidth, false);
    marker.SetProperty("tileWidth", tileWidth);
    markerPlace->SetPosition(place.position);
    markerPlace->SetEuler(place.euler);
    marker.EnableTouch(*markerPlace, [this, onSelect] {
        // Both markers go before the choice is reported, so one selection gives one answer.
        ResetSelection();
        Call(onSelect);
    });
}

void GapleChainRow::ResetSelection() {
    selectTop->DisableTouch();
    selectBot->DisableTouch();
}

} // namespace games
