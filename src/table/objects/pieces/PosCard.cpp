/*
 * Keeps a row's membership, which has two sides: CardList holds the tile and the tile's
 * ParentCardSlot points back. Taking a tile in goes through Take, which first has the previous row
 * drop it and then parents it here; the caller appends it afterwards. Labels and value displays
 * are optional, so each use tests for them first.
 */
#include "table/objects/pieces/PosCard.h"

#include "app/util/Sort.h"
#include "table/objects/pieces/PosGaple.h"
#include "table/objects/pieces/PosValue.h"

namespace table {

void PosCard::OnCreated() {
    if (FindById(node.Object(), "valueSpecial"))
        posValue = node.GetOrAdd<PosValue>();
    if (FindById(node.Object(), "textGaple1"))
        posGaple = node.GetOrAdd<PosGaple>();
    UpdateCount();
    ShowHideInfoText(false);
}

std::vector<int> PosCard::Faces() const {
    std::vector<int> faces;
    for (const Card* card : CardList)
        faces.push_back(card->faceIdx);
    return faces;
}

Card* PosCard::GetCardByFaceIndex(int faceIdx) const {
    const auto found = std::ranges::find(CardList, faceIdx, &Card::faceIdx);
    return found == CardList.end() ? nullptr : found->Get();
}

void PosCard::SortByIdx() {
    SortBy(CardList, &Card::Idx);
}

void PosCard::RemoveCard(Card& card) {
    card.ParentCardSlot = nullptr;
    std::erase(CardList, &card);
    UpdateCount();
}

void PosCard::Take(Card& card) {
    // A tile that already lies in this row is dropped here too, so appending it again moves it to
    // the end instead of listing it twice.
    if (card.ParentCardSlot)
        card.ParentCardSlot->RemoveCard(card);
    card.node.SetParent(node);
    card.ParentCardSlot = this;
}

void PosCard::AddCard(Card* card) {
    if (!card)
        return;
    Take(*card);
    CardList.emplace_back(card);
    card->ResetDamp();
    card->SetActive(true);
    card->SetTargetTransform(node);
}

void PosCard::GetCard(Card* card) {
    if (!card)
        return;
    Take(*card);
    CardList.emplace_back(card);
    card->node.SetScale(node.Scale());
    card->node.SetPosition(Position());
    card->node.SetRotation(node.Rotation());
}

void PosCard::SetCard(Card* card) {
    GetCard(card);
    if (card)
        card->SetTransform(node);
}

void PosCard::MoveAllTo(PosCard& pile) {
    // AddCard drops the tile from this row, which brings the next one to the top: tiles A, B, C
    // arrive as C, B, A.
    for (int left = Count(); left > 0; --left)
        pile.AddCard(TopCard());
}

void PosCard::UpdateCount() {
    if (cardCount)
        cardCount->SetText(Empty() ? QString() : Format(Property("countText").toString(), Count()));
}

void PosCard::ShowHideInfoText(bool visible, const QString& text) {
    if (!infoText)
        return;
    if (!text.isEmpty())
        infoText->SetText(text);
    infoText->SetActive(visible);
}

void PosCard::HideValue() {
    if (posValue)
        posValue->HideValue();
    if (posGaple)
        posGaple->HideValue();
}

void PosCard::SetSortingLayer(EnumOrderLayer orderLayer) {
    for (Card* card : CardList)
        card->SetSortingLayer(orderLayer);
}

} // namespace table
