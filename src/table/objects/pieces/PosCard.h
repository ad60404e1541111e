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

// The tiles of a full QiuQiu hand.
inline constexpr int QiuTiles = 4;

// Every operation that takes a tile in takes it out of its previous row, and ignores an absent tile.
class PosCard : public Component {
public:
    using Component::Component;

    int Count() const { return static_cast<int>(CardList.size()); }
    bool Empty() const { return CardList.empty(); }
    std::vector<int> Faces() const;
    // The last tile, the first, any, and the first with that face; null when there is none.
    Card* TopCard() const { return Empty() ? nullptr : CardList.back().Get(); }
    Card* BottomCard() const { return Empty() ? nullptr : CardList.front().Get(); }
    Card* RandomCard() const;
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
    void DrawCardBaccarat(Card* card, int faceIdx, bool reverse);
    // Closes the gap that a played tile left in a seat's hand.
    void RepairDrawPosition();

    // The player's own hand. These turn the tile over.
    void DrawTurn(Card* card, EnumCardMode cardMode);
    void DrawTurnHoldem(Card* card);
    void DrawFold(Card* card);

    // Opened hands, in a row that is itself turned over.
    void OpenCard(Card* card, EnumOrderLayer orderLayer);
    void OpenCardBaccarat(Card* card, bool reverse, EnumOrderLayer orderLayer);
    void OpenCardGaple(Card* card, EnumDirection direction);

    // A tile of the Gaple chain, on `slot` turned by `zAngle`.
    void DrawTableGaple(Card* card, Placement slot, float zAngle);

    void UpdateCount();
    // An empty text keeps the one shown before.
    void ShowHideInfoText(bool visible, const QString& text = {});
    void HideValue();
    // Among the first four tiles and the row's anchor.
    float GetMostLeftPosition() const;
    float GetMostRightPosition() const;
    // Half the step between tiles that lie `gapShare` of their width apart.
    float HalfStep(const Card& card, float gapShare) const;

    void SetSortingLayer(EnumOrderLayer orderLayer);
    void SetEnabled(bool enabled);
    void ResetBalakAndAlpha();
    // These dim or restore the tiles and the values together.
    void FadeAll(bool opaque, double duration);
    void SetAlpha(bool opaque);
    void RestoreAlpa();
    void FadeCard(bool opaque, double duration, float maxFade);

    // Lights the tiles that fit the open ends of a Gaple chain and dims the rest. False when none fits.
    bool SetTouch(bool first, bool canTouch, int topVal, int botVal, const OnTouchCallback& onTouch);
    // On that tile, or with none on all.
    void ResetTouch(Card* card, bool enabled);

    std::vector<Ref<Card>> CardList;
    // Half the step between tile centres in the last layout.
    float cardHalf = 0;
    // Present when the row's template has their labels.
    Ref<PosValue> posValue;
    Ref<PosGaple> posGaple;

private:
    void OnCreated() override;

    void Take(Card& card);
    void EnterDealt(Card& card, int faceIdx, float damp, EnumOrderLayer orderLayer);
    void Enter(Card& card, float damp, float gapShare);
    void EnterOpened(Card& card, EnumOrderLayer orderLayer);
    void Append(Card& card, int idx, int sortingOrder);
    void Shift(int count, float distance);
    void Recentre(float step, int limit);

    float gap = 0;
    Ref<Label> cardCount = BindOptional("rowCount");
    Ref<Label> infoText = BindOptional("rowInfo");
};

} // namespace table
