/*
 * Places the cards of a row for each moment of a hand: dealt, opened, closed, folded or laid on
 * the board. The functions keep no state of their own; they set each card's order, damping and
 * target, working from the row's count and order. The first card of a hand is the one at index 0,
 * and it lies on top when the hand is open or folded.
 */
#include "games/holdem/HoldemRow.h"

namespace games {

namespace {

constexpr double FoldSeconds = 0.3;

} // namespace

void DealHoldemCard(PosCardRm& row, Cardrm* card, EnumOrderLayer sortingLayer) {
    constexpr double firstCardOffset = 0.2;
    if (!card)
        return;
    // Added first, because the count below includes the new card: the first card lands 0.2 off the
    // anchor, the second on it.
    row.AddCard(card);
    card->idx = row.Count();
    card->SetSorting(sortingLayer, row.Count());
    card->TargetTranslate(Vec(row.Count() == 1 ? firstCardOffset : 0, 0));
}

void OpenHoldemHand(PosCardRm& row, const rules::TexasHand& thand, Vec3 endScale, bool showbg) {
    constexpr double fanDegrees = 5;
    for (int i = 0; i < row.Count(); ++i) {
        Cardrm& card = *row.CardList[i];
        const int side = i == 0 ? 1 : -1;
        card.idx = i;
        // A hand with fewer values than the row has cards gives the rest a default card instead of
        // reading past the end.
        card.SetValue(i < std::ssize(thand.cards) ? thand.cards[i] : rules::RMCard());
        card.SetSorting(EnumOrderLayer::CardTurn, i == 0 ? 1 : 0);
        card.SetDamp(Piece::QuickDamp);
        // The first card turns by +5 degrees and moves half a card to the left, the second by -5
        // degrees and half a card to the right.
        card.SetTargetTransform(row.node, {row.Position(), FaceUp + Vec(0, 0, side * fanDegrees), endScale});
        card.TargetTranslate(Vec(-side * row.CardWidth(card, endScale) / 2, 0));
    }
    row.SetBackground(showbg);
    if (thand.rankResult)
        row.SetRankResult(thand.rankResult->rankEnum);
}

void CloseHoldemHand(PosCardRm& row) {
    row.SetRankResult(rules::EnumHandRank::None);
    for (Cardrm* card : row.CardList) {
        card->SetDamp(Piece::SlowDamp);
        card->SetSortingLayer(EnumOrderLayer::CardTable);
        card->SetTargetTransform(row.node);
        // Only a full hand is set side by side; a lone card stays on the anchor.
        if (row.Count() == 2)
            card->TargetTranslate(
                Vec(row.CardWidth(*card, row.node.Scale()) * (card == row.TopCard() ? 0.5 : -0.5), 0));
    }
}

void FoldHoldemHand(PosCardRm& row) {
    constexpr float crossDegrees = 45;
    for (int i = 0; i < row.Count(); ++i) {
        Placement pile(row.node);
        pile.euler.setZ(i == 0 ? crossDegrees : -crossDegrees);
        // The order runs backwards, so of two cards the first gets 1 and lies over the second at
        // 0. At +45 and -45 degrees they cross at a right angle.
        row.CardList[i]->SetSorting(EnumOrderLayer::CardTable, row.Count() - 1 - i);
        row.CardList[i]->SetDOFold({}, pile, FoldSeconds);
    }
}

void LayBoardCard(PosCardRm& row, Cardrm* card) {
    constexpr int mostCentred = 6;
    constexpr float widthWithGap = 1.25f;
    if (!card)
        return;
    row.Append(*card);
    card->SetDamp(Piece::SlowDamp);
    card->idx = row.Count();
    card->SetSorting(EnumOrderLayer::CardTurn, row.Count());
    card->SetTargetTransform(row.node, {row.Position(), FaceUp, row.node.Scale()});
    // Beyond six cards the row is no longer centred: the new card stays at the row's position and
    // the others do not move.
    if (row.Count() > mostCentred)
        return;
    const float step = widthWithGap * row.CardWidth(*card, row.node.Scale());
    for (Cardrm* each : row.CardList)
        each->TargetTranslate(Vec(each == card ? (1 - row.Count()) * step : step, 0));
}

} // namespace games
