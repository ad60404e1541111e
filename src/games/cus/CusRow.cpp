/*
 * Moves single cards into a row and sends them to their place: dealt or returned to a seat, fanned
 * for the player, played to the table or opened. Each of these appends the card first and then
 * computes its flight, since places and indexes depend on the row's new count. Sorting works on a
 * row already filled: it reorders the list and then flies every card to the slot of its new
 * position. The flights join the caller's sequence, except in the sort, which starts its own.
 */
#include "games/cus/CusRow.h"

#include "app/util/Sort.h"
#include "app/util/Util.h"

namespace games::cus {

namespace {

constexpr double RearrangeSeconds = 0.3;

// The index is taken after the append, so the first card gets 0. Callers that pass row.Count() as
// the order have it read before the append, which gives the same number.
void AppendCus(PosCardRm& row, Cardrm& card, EnumOrderLayer layer, int order) {
    row.Append(card);
    card.idx = row.Count() - 1;
    card.SetSorting(layer, order);
}

// Of the card appended last.
Placement ClosedCusPlace(const PosCardRm& row) {
    // Each closed card lies 0.1 right of the one before: the first at -0.7, the third at 0.1 * 2 -
    // 0.7 = -0.5, the thirteenth at 0.5.
    return {row.Position() + Vec(0.1 * (row.Count() - 1) - 0.7, 0), {}, row.node.Scale()};
}

// Face up, a hand's slots run from the seat toward the middle of the table, lowest first on either side, so
// that the seat's picture covers none of them.
Placement OpenCusPlace(const PosCardRm& row, int slot, int count) {
    constexpr double openScale = 0.6;
    constexpr double step = 0.17;
    constexpr double fromAnchor = 0.5;
    // On the left the first slot is fixed at -0.5 and thirteen cards reach -0.5 + 0.17 * 12 =
    // 1.54. On the right the last slot is fixed at 0.5 and the first of thirteen lies at -1.54.
    const double x =
        row.Position().x() < 0 ? -fromAnchor + step * slot : fromAnchor - step * (count - 1 - slot);
    return {row.Position() + Vec(x, 0), FaceUp, Uniform(openScale)};
}

// Returns false only for a sort by combination without combinations, and then leaves the row
// untouched. A sort it does not know keeps the order but returns true, so the row is still laid
// out.
bool Reorder(PosCardRm& row, rules::EnumCardSort targetSort, const rules::Cards& sortedCombos) {
    using rules::EnumCardSort;
    if (targetSort == EnumCardSort::ByCombo) {
        if (sortedCombos.empty()) {
            core::Log() << "Unhandled sort by ByCombo";
            return false;
        }
        // Cards are matched by value; one that is in no combination keeps the index and colour it
        // had.
        for (Cardrm* card : row.CardList)
            if (const auto marked = std::ranges::find(sortedCombos, card->Value());
                marked != sortedCombos.end()) {
                card->comboIdx = marked->comboIdx;
                card->SetColor(Qt::white, 0);
            }
    } else if (targetSort == EnumCardSort::BySuit || targetSort == EnumCardSort::ByRank) {
        for (Cardrm* card : row.CardList)
            card->SetCombo(0, 0);
    } else {
        return true;
    }
    SortBy(row.CardList, [targetSort](const Cardrm* card) {
        const rules::RMCard value = card->Value();
        // The minus sign gives a higher combination index the smaller key: 3 becomes -3, below -1.
        // Sorting by rank uses this key as well, which is why the marks are reset above before the
        // sort. Equal first keys are settled by the card's value.
        return std::pair(targetSort == EnumCardSort::BySuit ? value.Suit() : -value.comboIdx, value.Value());
    });
    return true;
}

} // namespace

void LayOpenCus(PosCardRm& row, Sequence seq, double duration) {
    // Uses the row's real count, so a hand that has lost cards closes up toward its seat's anchor.
    for (int slot = 0; Cardrm * card : row.CardList) {
        card->SetSorting(EnumOrderLayer::CardTable, slot);
        card->SetDOTarget(seq, OpenCusPlace(row, slot++, row.Count()), duration);
    }
}

void DealCusCard(PosCardRm& row, Sequence seq, Cardrm* card, double duration, double delay, bool open) {
    if (!card)
        return;
    AppendCus(row, *card, EnumOrderLayer::CardTable, row.Count());
    // An open deal counts with the full hand while the row is still growing. With the current
    // count, a right-hand seat's first card would go to 0.5 instead of -1.54, and each later one
    // would make the earlier places wrong.
    constexpr int handSize = 13;
    card->SetDOTarget(seq, open ? OpenCusPlace(row, row.Count() - 1, handSize) : ClosedCusPlace(row),
                      duration, delay, true);
}

void ReturnCusCard(PosCardRm& row, Sequence seq, Cardrm* card, double duration, double delay) {
    if (!card)
        return;
    AppendCus(row, *card, EnumOrderLayer::CardTable, row.Count());
    // A card coming back from a sorted fan may still carry a combination mark, which must not show
    // in the closed row.
    card->SetCombo(0, 0);
    card->SetDOTarget(seq, ClosedCusPlace(row), duration, delay);
}

void FanCusCard(PosCardRm& row, Sequence seq, Cardrm* card, int order, const Placement& target,
                double duration, double delay) {
    if (!card)
        return;
    AppendCus(row, *card, EnumOrderLayer::CardTurn, order);
    // The card takes no touches from here on; this function does not turn them on again.
    card->DisableTouch();
    card->SetDamp(Piece::QuickDamp);
    card->SetDOTarget(seq, target, duration, delay, true);
}

void PlayCusCard(PosCardRm& row, Sequence seq, Cardrm* card, int order, const Placement& target,
                 bool disabled, double duration) {
    constexpr float disabledAlpha = 0.8f;
    constexpr double greySeconds = 0.2;
    if (!card)
        return;
    AppendCus(row, *card, EnumOrderLayer::CardTable, order);
    card->DisableTouch();
    card->SetDamp(Piece::QuickDamp);
    // The greying runs in the same sequence as the flight, for a play that is shown as already
    // beaten or out of use.
    if (disabled)
        card->SetDisabled(seq, true, disabledAlpha, greySeconds);
    card->SetDOTarget(seq, target, duration);
}

void OpenCusCard(PosCardRm& row, Sequence seq, Cardrm* card, int order, const Placement& target,
                 double duration) {
    if (!card)
        return;
    AppendCus(row, *card, EnumOrderLayer::CardTurn, order);
    card->SetDOTarget(seq, target, duration, 0, false, [] { Audio::PlayOneShot(EnumSound::open); });
}

void SortCusFan(PosCardRm& row, rules::EnumCardSort targetSort, OnCallback onSorted,
                const rules::Cards& sortedCombos) {
    // On an empty row or a refused sort `onSorted` is not called, so nothing that has to happen
    // may depend on it.
    if (row.Empty() || !Reorder(row, targetSort, sortedCombos))
        return;
    const std::vector<Placement>& places =
        Util::IsOdd(row.Count()) ? row.turnOddTransform : row.turnEvenTransform;
    const int start = Util::GetIndex13(row.Count());
    const Sequence seq = row.NewSequence();
    // The second condition keeps a row with more cards than slots from reading past the list; the
    // cards left over are not moved.
    for (int i = 0; i < row.Count() && start + i < std::ssize(places); ++i) {
        Cardrm& card = *row.CardList[i];
        // A new order drops the selection marks, and the damping set while the card was fanned is
        // put back.
        card.selected = false;
        card.ResetDamp();
        card.SetSortingOrder(i);
        card.SetDOTarget(seq, places[start + i], RearrangeSeconds);
    }
    seq.OnStart([] { Audio::PlayOneShot(EnumSound::card); }).OnComplete(std::move(onSorted));
}

} // namespace games::cus
