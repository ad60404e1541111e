// The ways in which Hold'em lays out the cards of a row.

#include "table/objects/pieces/PosCardRm.h"

namespace table {

namespace {

constexpr double RearrangeSeconds = 0.3;

} // namespace

// The width at which the card is drawn once it lies here at that scale, times the row's scale. Its width of
// the moment would do only for a card that is not on its way from a row of another size.
float PosCardRm::CardWidth(const Cardrm& card, Vec3 cardScale) const {
    const float rowInWorld = static_cast<const SceneNode&>(node).WorldScale().x();
    return card.sprite->Width() * cardScale.x() * rowInWorld * node.Scale().x();
}

void PosCardRm::DrawPlayerCard(Cardrm* card, EnumOrderLayer sortingLayer) {
    constexpr double firstCardOffset = 0.2;
    if (!card)
        return;
    AddCard(card);
    card->idx = Count();
    card->SetSorting(sortingLayer, Count());
    card->TargetTranslate(Vec(Count() == 1 ? firstCardOffset : 0, 0));
}

void PosCardRm::OpenTurnTexas(const rules::TexasHand& thand, Vec3 endScale, bool showbg) {
    constexpr double fanDegrees = 5;
    for (int i = 0; i < Count(); ++i) {
        Cardrm& card = *CardList[i];
        const int side = i == 0 ? 1 : -1;
        card.idx = i;
        card.SetValue(i < std::ssize(thand.cards) ? thand.cards[i] : rules::RMCard());
        card.SetSorting(EnumOrderLayer::CardTurn, i == 0 ? 1 : 0);
        card.SetDamp(Piece::QuickDamp);
        card.SetTargetTransform(node, {Position(), FaceUp + Vec(0, 0, side * fanDegrees), endScale});
        card.TargetTranslate(Vec(-side * CardWidth(card, endScale) / 2, 0));
    }
    SetBackground(showbg);
    if (thand.rankResult)
        SetRankResult(thand.rankResult->rankEnum);
}

void PosCardRm::RestorePlayerCard() {
    SetRankResult(rules::EnumHandRank::None);
    for (Cardrm* card : CardList) {
        card->SetDamp(Piece::SlowDamp);
        card->SetSortingLayer(EnumOrderLayer::CardTable);
        card->SetTargetTransform(node);
        if (Count() == 2)
            card->TargetTranslate(Vec(CardWidth(*card, node.Scale()) * (card == TopCard() ? 0.5 : -0.5), 0));
    }
}

void PosCardRm::FoldCard() {
    constexpr float crossDegrees = 45;
    for (int i = 0; i < Count(); ++i) {
        Placement pile(node);
        pile.euler.setZ(i == 0 ? crossDegrees : -crossDegrees);
        CardList[i]->SetSorting(EnumOrderLayer::CardTable, Count() - 1 - i);
        CardList[i]->SetDOFold({}, pile, RearrangeSeconds);
    }
}

void PosCardRm::DrawTableCard(Cardrm* card) {
    constexpr int mostCentred = 6;
    constexpr float widthWithGap = 1.25f;
    if (!card)
        return;
    Append(*card);
    card->SetDamp(Piece::SlowDamp);
    card->idx = Count();
    card->SetSorting(EnumOrderLayer::CardTurn, Count());
    card->SetTargetTransform(node, {Position(), FaceUp, node.Scale()});
    if (Count() > mostCentred)
        return;
    const float step = widthWithGap * CardWidth(*card, node.Scale());
    for (Cardrm* each : CardList)
        each->TargetTranslate(Vec(each == card ? (1 - Count()) * step : step, 0));
}

} // namespace table
