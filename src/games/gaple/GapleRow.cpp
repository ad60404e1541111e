/*
 * Places tiles in a row and sets how they look and answer to touch. The functions keep no state
 * and work on the row they are given, so hands, the turn row and the chain can share them.
 */
#include "games/gaple/GapleRow.h"

#include "app/util/Util.h"
#include "rules/GapleMatching.h"

namespace games {

void OpenGapleTile(PosCard& row, Card* card, EnumDirection direction) {
    if (!card)
        return;
    row.EnterOpened(*card, EnumOrderLayer::CardTurn);
    // The count includes the new tile, so the first stays at 0. With a cardHalf of 10 the third
    // goes to -40 for Right and to 40 otherwise.
    const float step = direction == EnumDirection::Right ? -2 * row.cardHalf : 2 * row.cardHalf;
    if (row.Count() <= LongestHand)
        card->TargetTranslate(Vec((row.Count() - 1) * step, 0));
}

void LayChainTile(PosCard& row, Card* card, Placement slot, float zAngle) {
    if (!card)
        return;
    row.Take(*card);
    row.CardList.emplace_back(card);
    card->SetSorting(EnumOrderLayer::CardTable, row.Count() + 1);
    // The slot is a copy, so the added turn does not reach the caller's placement.
    slot.euler += Vec(0, 0, zAngle);
    card->SetTargetTransform(row.node, slot);
}

bool LightFittingTiles(PosCard& row, bool first, bool canTouch, int topVal, int botVal,
                       const OnTouchCallback& onTouch) {
    bool anyPlayable = false;
    for (Card* card : row.CardList) {
        // On the first move every tile fits. The result ignores canTouch, so it also tells whether
        // a player who may not touch could play.
        const bool playable = first || rules::CardUtil::Fits(card->faceIdx, topVal, botVal);
        anyPlayable |= playable;
        card->SetEnabled(playable);
        card->EnableTouch(playable && canTouch ? onTouch : nullptr);
    }
    return anyPlayable;
}

void ResetTileTouch(PosCard& row, Card* card, bool enabled) {
    // A null card means the whole row.
    for (Card* each : card ? std::vector<Ref<Card>>{card} : row.CardList) {
        each->DisableTouch();
        each->SetEnabled(enabled);
    }
}

void ResetBalakAndAlpha(PosCard& row) {
    for (Card* card : row.CardList) {
        card->RestoreAlpha();
        card->isBalakGaple = false;
    }
}

void CloseHandGap(PosCard& row) {
    if (row.Count() >= LongestHand)
        return;
    for (int i = 0; i < row.Count(); ++i) {
        row.CardList[i]->SetTargetTransform(row.node);
        // Centres the row: three tiles with a cardHalf of 10 go to 20, 0 and -20.
        row.CardList[i]->TargetTranslate(Vec((row.Count() - 1 - 2 * i) * row.cardHalf, 0));
    }
}

Card* RandomTile(const PosCard& row) {
    // The empty test comes first, as an empty row has no valid index to draw.
    return row.Empty() ? nullptr : row.CardList[Util::RandomInt(0, row.Count() - 1)].Get();
}

} // namespace games
