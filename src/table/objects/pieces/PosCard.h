#pragma once

// A row of domino tiles at one place of a table. It never moves a tile itself: each way of taking a tile in
// sets the targets of the row's tiles, relative to where they were, so a row is laid out from empty.
//
// A tile takes its row's scale as its own, so the scale shows twice, in the tiles' size and in their spacing
// alike. The row templates beside this file work it out from a tile width in pixels.

#include "table/objects/pieces/Card.h"

namespace table {

class PosGaple;
class PosValue;

// The tiles of a full QiuQiu hand, and the most that a row lays out side by side.
inline constexpr int QiuTiles = 4;
inline constexpr int LongestHand = 7;

// Every operation that takes a tile in takes it out of its previous row, and ignores an absent tile.
class PosCard : public Component {
public:
    using Component::Component;

    int Count() const { return static_cast<int>(CardList.size()); }
    bool Empty() const { return CardList.empty(); }
    std::vector<int> Faces() const;
    // The last tile, the first, and the first with that face; null when there is none.
    Card* TopCard() const { return Empty() ? nullptr : CardList.back().Get(); }
    Card* BottomCard() const { return Empty() ? nullptr : CardList.front().Get(); }
    Card* GetCardByFaceIndex(int faceIdx) const;
    void SortByIdx();
    void RemoveCard(Card& card);

    // Piles: the tile glides onto the anchor, or is put there at once. GetCard leaves its target alone.
    void AddCard(Card* card);
    void GetCard(Card* card);
    void SetCard(Card* card);
    // From the top down, so the order is reversed.
    void MoveAllTo(PosCard& pile);
    // A fanned pile. Also hides the row's values.
    void FoldCard(Card* card);

    // A seat's hand, centred, up to seven. A negative face leaves the tile's own.
    void DrawCard(Card* card, int faceIdx, EnumOrderLayer orderLayer);

    // The player's own hand. These turn the tile over.
    void DrawTurn(Card* card, EnumCardMode cardMode);
    void DrawFold(Card* card);

    // Opened hands, in a row that is itself turned over.
    void OpenCard(Card* card, EnumOrderLayer orderLayer);

    void UpdateCount();
    // An empty text keeps the one shown before.
    void ShowHideInfoText(bool visible, const QString& text = {});
    void HideValue();
    // Half the step between tiles that lie `gapShare` of their width apart.
    float HalfStep(const Card& card, float gapShare) const;

    void SetSortingLayer(EnumOrderLayer orderLayer);

    std::vector<Ref<Card>> CardList;
    // Half the step between tile centres in the last layout.
    float cardHalf = 0;
    // Present when the row's template has their labels.
    Ref<PosValue> posValue;
    Ref<PosGaple> posGaple;

    // The steps that the layouts above are made of, for a game's own layouts.
    // Out of its previous row and parented here; the caller appends it.
    void Take(Card& card);
    // Taken, gliding with `damp` onto the anchor, with the steps set for tiles `gapShare` of a width apart.
    void Enter(Card& card, float damp, float gapShare);
    // Entered and appended, as a dealt tile or an opened one keeping its index.
    void EnterDealt(Card& card, int faceIdx, float damp, EnumOrderLayer orderLayer);
    void EnterOpened(Card& card, EnumOrderLayer orderLayer);
    // Moves the first `count` tiles along their own x axes, which on a turned tile point the other way.
    void Shift(int count, float distance);
    // Keeps a row of up to `limit` centred after a tile has been appended on the side that `step` points to.
    void Recentre(float step, int limit);

private:
    void OnCreated() override;

    void Append(Card& card, int idx, int sortingOrder);

    float gap = 0;
    Ref<Label> cardCount = BindOptional("rowCount");
    Ref<Label> infoText = BindOptional("rowInfo");
};

// Dimming a row. These two dim or restore the tiles and the row's values together.
void FadeRow(PosCard& row, bool opaque, double duration);
void SetRowAlpha(PosCard& row, bool opaque);
// The tiles alone, down to `maxFade`.
void FadeTiles(PosCard& row, bool opaque, double duration, float maxFade);
void EnableTiles(PosCard& row, bool enabled);

} // namespace table
