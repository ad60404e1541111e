/*
 * Gives ranks and sort orders their names, and keeps the card lists of a round in step with the
 * ranks stored beside them when a play leaves the hand or a new target is set.
 */
#include "games/cus/CusHand.h"

#include <QStringList>

#include <algorithm>

namespace games::cus {

QString KindName(rules::EnumHandRankCus kind) {
    // Indexed by the enum's number, so the order must follow the enum; a number outside the list
    // gives an empty string.
    static const QStringList names{"",      "Single",    "Pair",       "ThreeOfKind",  "Straight",
                                   "Flush", "FullHouse", "FourOfKind", "StraightFlush"};
    return names.value(int(kind));
}

QString SortName(rules::EnumCardSort sort) {
    static const QStringList names{"BySuit", "ByRank", "ByCombo"};
    return names.value(int(sort));
}

void CusHand::RemoveCardFromSelected() {
    std::erase_if(cards, [this](const rules::RMCard& card) { return rules::Contains(selected, card); });
    selected.clear();
    selectedRank = rules::EnumHandRankCus::None;
}

void CusTarget::SetTargets(const rules::Cards& cards) {
    targets = cards;
    if (!targets->empty())
        targetRank = rules::CusEvaluator::GetHandRank(*targets);
}

} // namespace games::cus
