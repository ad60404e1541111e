// The ways in which Hold'em and Cus lay out the cards of a row.

#include "app/util/Sort.h"
#include "app/util/Util.h"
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

void PosCardRm::AppendCus(Cardrm& card, EnumOrderLayer layer, int order) {
    Append(card);
    card.idx = Count() - 1;
    card.SetSorting(layer, order);
}

// Of the card appended last.
Placement PosCardRm::ClosedCusPlace() const {
    return {Position() + Vec(0.1 * (Count() - 1) - 0.7, 0), {}, node.Scale()};
}

// Face up, a hand's slots run from the seat toward the middle of the table, lowest first on either side, so
// that the seat's picture covers none of them.
Placement PosCardRm::OpenCusPlace(int slot, int count) const {
    constexpr double openScale = 0.6;
    constexpr double step = 0.17;
    constexpr double fromAnchor = 0.5;
    const double x = Position().x() < 0 ? -fromAnchor + step * slot : fromAnchor - step * (count - 1 - slot);
    return {Position() + Vec(x, 0), FaceUp, Uniform(openScale)};
}

void PosCardRm::LayOpenCus(Sequence seq, double duration) {
    for (int slot = 0; Cardrm * card : CardList) {
        card->SetSorting(EnumOrderLayer::CardTable, slot);
        card->SetDOTarget(seq, OpenCusPlace(slot++, Count()), duration);
    }
}

void PosCardRm::DrawPlayerCardCus(Sequence seq, Cardrm* card, double duration, double delay, bool open) {
    if (!card)
        return;
    AppendCus(*card, EnumOrderLayer::CardTable, Count());
    constexpr int handSize = 13;
    card->SetDOTarget(seq, open ? OpenCusPlace(Count() - 1, handSize) : ClosedCusPlace(), duration, delay,
                      true);
}

void PosCardRm::RestorePlayerTurn(Sequence seq, Cardrm* card, double duration, double delay) {
    if (!card)
        return;
    AppendCus(*card, EnumOrderLayer::CardTable, Count());
    card->SetCombo(0, 0);
    card->SetDOTarget(seq, ClosedCusPlace(), duration, delay);
}

void PosCardRm::DrawPlayerTurn(Sequence seq, Cardrm* card, int order, const Placement& target,
                               double duration, double delay) {
    if (!card)
        return;
    AppendCus(*card, EnumOrderLayer::CardTurn, order);
    card->DisableTouch();
    card->SetDamp(Piece::QuickDamp);
    card->SetDOTarget(seq, target, duration, delay, true);
}

void PosCardRm::DrawTableCus(Sequence seq, Cardrm* card, int order, const Placement& target, bool disabled,
                             double duration) {
    constexpr float disabledAlpha = 0.8f;
    constexpr double greySeconds = 0.2;
    if (!card)
        return;
    AppendCus(*card, EnumOrderLayer::CardTable, order);
    card->DisableTouch();
    card->SetDamp(Piece::QuickDamp);
    if (disabled)
        card->SetDisabled(seq, true, disabledAlpha, greySeconds);
    card->SetDOTarget(seq, target, duration);
}

void PosCardRm::OpenCardCus(Sequence seq, Cardrm* card, int order, const Placement& target, double duration) {
    if (!card)
        return;
    AppendCus(*card, EnumOrderLayer::CardTurn, order);
    card->SetDOTarget(seq, target, duration, 0, false, [] { Audio::PlayOneShot(EnumSound::open); });
}

bool PosCardRm::Reorder(rules::EnumCardSort targetSort, const rules::Cards& sortedCombos) {
    using rules::EnumCardSort;
    if (targetSort == EnumCardSort::ByCombo) {
        if (sortedCombos.empty()) {
            core::Log() << "Unhandled sort by ByCombo";
            return false;
        }
        for (Cardrm* card : CardList)
            if (const auto marked = std::ranges::find(sortedCombos, card->Value());
                marked != sortedCombos.end()) {
                card->comboIdx = marked->comboIdx;
                card->SetColor(Qt::white, 0);
            }
    } else if (targetSort == EnumCardSort::BySuit || targetSort == EnumCardSort::ByRank) {
        for (Cardrm* card : CardList)
            card->SetCombo(0, 0);
    } else {
        return true;
    }
    SortBy(CardList, [targetSort](const Cardrm* card) {
        const rules::RMCard value = card->Value();
        return std::pair(targetSort == EnumCardSort::BySuit ? value.Suit() : -value.comboIdx, value.Value());
    });
    return true;
}

void PosCardRm::SortCards(rules::EnumCardSort targetSort, OnCallback onSorted,
                          const rules::Cards& sortedCombos) {
    if (Empty() || !Reorder(targetSort, sortedCombos))
        return;
    const std::vector<Placement>& places = Util::IsOdd(Count()) ? turnOddTransform : turnEvenTransform;
    const int start = Util::GetIndex13(Count());
    const Sequence seq = NewSequence();
    for (int i = 0; i < Count() && start + i < std::ssize(places); ++i) {
        Cardrm& card = *CardList[i];
        card.selected = false;
        card.ResetDamp();
        card.SetSortingOrder(i);
        card.SetDOTarget(seq, places[start + i], RearrangeSeconds);
    }
    seq.OnStart([] { Audio::PlayOneShot(EnumSound::card); }).OnComplete(std::move(onSorted));
}

} // namespace table
