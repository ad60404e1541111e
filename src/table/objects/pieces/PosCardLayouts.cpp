// The ways in which a row lays out the tiles that it takes in.

#include "table/objects/pieces/HandOrder.h"
#include "table/objects/pieces/PosCard.h"

namespace table {

namespace {

constexpr float UsualGap = 0.025f;
constexpr float NarrowGap = 0.02f;

// How the own hand takes its next tile: the shifts of the tiles before it, and its own place.
struct HandStep {
    float offset;
    std::vector<float> shifts;
};

// With `k` tiles in the hand, half a step `h` and the gap `g`. Nothing when the hand is full.
std::optional<HandStep> NextHandStep(EnumCardMode mode, int k, float h, float g) {
    if (k >= (mode == EnumCardMode::OpenAll ? LongestHand : QiuTiles))
        return std::nullopt;
    switch (mode) {
    // Earlier tiles are already turned over, so a positive shift moves them towards the row's
    // negative x, while the offset moves the new tile the other way. Tiles at -h and h become -2h
    // and 0, and the third lands on 2h.
    case EnumCardMode::OpenAll: return HandStep{k * h, std::vector(k, h)};
    case EnumCardMode::HideAll: return HandStep{k * g, std::vector(k, g)};
    // The fourth tile shifts only the first two. The places end as -h-3g, -h-g, h+3g and h+g: two
    // overlapping pairs, mirrored about the anchor.
    case EnumCardMode::HidePair:
        return std::array<HandStep, QiuTiles>{
            {{0, {}}, {g, {g}}, {h + 3 * g, {h + g, h + g}}, {h + g, {g, g}}}}[k];
    // The negative shift sends the third tile outwards, from 2h to 2h+g, and the fourth lies at
    // 2h-g, so these two overlap and the others stay open.
    case EnumCardMode::HideLast:
        return std::array<HandStep, QiuTiles>{
            {{0, {}}, {h, {h}}, {2 * h, {h, h}}, {2 * h - g, {g, g, -g}}}}[k];
    }
    return std::nullopt;
}

} // namespace

float PosCard::HalfStep(const Card& card, float gapShare) const {
    const float scaleWithTable = static_cast<const SceneNode&>(node).WorldScale().x();
    // For a width of 100, a row scale of 0.5, a gap share of 0.025 and a world scale of 1, this
    // gives 100 * 0.5 * 1.025 / 2 = 25.625.
    return card.spriteSizeX * node.Scale().x() * (1 + gapShare) * scaleWithTable / 2;
}

void PosCard::Enter(Card& card, float damp, float gapShare) {
    Take(card);
    card.SetDamp(damp);
    card.SetTargetTransform(node);
    gap = gapShare * card.spriteSizeX * node.Scale().x();
    cardHalf = HalfStep(card, gapShare);
}

void PosCard::Append(Card& card, int idx, int sortingOrder) {
    card.Idx = idx;
    card.SetSortingOrder(sortingOrder);
    CardList.emplace_back(card);
}

void PosCard::Shift(int count, float distance) {
    for (int i = 0; i < count; ++i)
        CardList[i]->TargetTranslate(Vec(distance, 0));
}

void PosCard::Recentre(float step, int limit) {
    if (Count() > limit)
        return;
    // With three tiles, those at -step and step go to -2 * step and 0, and the new one goes from
    // the anchor to 2 * step. Beyond the limit nothing moves and the new tile stays on the anchor.
    Shift(Count() - 1, -step);
    TopCard()->TargetTranslate(Vec((Count() - 1) * step, 0));
}

void PosCard::EnterDealt(Card& card, int faceIdx, float damp, EnumOrderLayer orderLayer) {
    if (faceIdx >= 0)
        card.faceIdx = faceIdx;
    Enter(card, damp, UsualGap);
    card.SetSortingLayer(orderLayer);
    // Enter has already taken the tile out of its old row, even if that was this one, so Count()
    // is the index it gets.
    Append(card, Count(), Count());
}

void PosCard::DrawCard(Card* card, int faceIdx, EnumOrderLayer orderLayer) {
    if (!card)
        return;
    EnterDealt(*card, faceIdx, Piece::DefaultDamp, orderLayer);
    // If the first tile is folded, the earlier ones stay put and each new one lies a single
    // cardHalf further on, so the tiles overlap and the row grows to one side.
    if (!BottomCard()->isFold)
        Recentre(cardHalf, LongestHand);
    else if (Count() <= LongestHand)
        card->TargetTranslate(Vec((Count() - 1) * cardHalf, 0));
    UpdateCount();
}

void PosCard::DrawTurn(Card* card, EnumCardMode cardMode) {
    if (!card)
        return;
    Enter(*card, Piece::QuickDamp, UsualGap);
    card->isHiding = false;
    const std::optional<HandStep> step = NextHandStep(cardMode, Count(), cardHalf, gap);
    if (step) {
        for (std::size_t i = 0; i < step->shifts.size(); ++i)
            CardList[i]->TargetTranslate(Vec(step->shifts[i], 0));
        // Only an open hand may be longer than a QiuQiu hand.
        Append(*card, Count(),
               cardMode == EnumCardMode::OpenAll ? FirstHandOrder + Count() : HandOrder(cardMode, Count()));
    }
    card->SetSortingLayer(EnumOrderLayer::CardTurn);
    // The offset is applied before the turn, while the tile's x axis is still the row's; after
    // FaceUp it would point the other way.
    card->TargetTranslate(Vec(step ? step->offset : 0, 0), FaceUp);
}

void PosCard::DrawFold(Card* card) {
    HideValue();
    if (!card)
        return;
    Enter(*card, Piece::QuickDamp, NarrowGap);
    const int before = Count();
    if (before < QiuTiles) {
        // A hidden tile is not turned over, so its own x axis is the reverse of a turned one's.
        // The opposite signs move both kinds the same way along the row.
        for (Card* earlier : CardList)
            earlier->TargetTranslate(Vec(earlier->isHiding ? -cardHalf : cardHalf, 0));
        Append(*card, before, FirstHandOrder + before);
    }
    card->SetSortingLayer(EnumOrderLayer::Default);
    card->TargetTranslate(Vec(before < QiuTiles ? before * cardHalf : 0, 0),
                          card->isHiding ? Vec3() : FaceUp);
}

void PosCard::OpenCard(Card* card, EnumOrderLayer orderLayer) {
    if (!card)
        return;
    EnterOpened(*card, orderLayer);
    // The row is turned over, so the negative step puts the new tile on the side that is positive
    // x for an unturned row.
    Recentre(-cardHalf, QiuTiles);
}

void PosCard::EnterOpened(Card& card, EnumOrderLayer orderLayer) {
    Enter(card, Piece::DefaultDamp, UsualGap);
    card.SetSortingLayer(orderLayer);
    Append(card, card.Idx, Count());
}

void PosCard::FoldCard(Card* card) {
    constexpr double depthStep = 0.001;
    constexpr double fanDegrees = 45;
    if (card) {
        AddCard(card);
        card->SetSorting(EnumOrderLayer::CardTable, Count() - 1);
        // Count() includes the new tile, so the first one is turned by 45 degrees, the second by
        // 90, and the eighth completes the circle. The depth grows by one step with each tile.
        card->TargetTranslate(Vec(0, 0, depthStep * Count()), Vec(0, 0, fanDegrees * Count()));
    }
    HideValue();
    UpdateCount();
}

} // namespace table
