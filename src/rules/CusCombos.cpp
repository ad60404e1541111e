/*
 * Keeps the plays of one kind in a list that Add refills, Next walks through in a circle and the
 * finders search. The finders that take a `highest` flag first reorder the list itself, so their
 * direction decides which match comes first: upwards the cheapest, downwards the dearest. They
 * leave `selected` alone, and Next then goes on from the same position in the new order.
 */
#include "rules/CusCombos.h"

#include <algorithm>

namespace rules {
namespace {

using CusEvaluator::GetSameRank;

std::optional<Cards> FirstWhere(const Combinations& list, auto wanted) {
    const auto found = std::ranges::find_if(list, wanted);
    if (found == list.end())
        return std::nullopt;
    return *found;
}

// An empty list, which has no first card to read, leads with 0.
int LeadingValue(const Cards& combo) {
    return combo.empty() ? 0 : GetSameRank(combo).front().Value();
}

} // namespace

// An absent or empty result leaves the old list in place, so a refill that may find nothing needs
// Reset first.
void CusCombos::Add(std::optional<Combinations> combos) {
    if (!combos || combos->empty())
        return;
    list = std::move(*combos);
    selected = -1;
}

bool CusCombos::Exists(const RMCard& card) const {
    return std::ranges::any_of(list, [&](const Cards& combo) { return Contains(combo, card); });
}

std::optional<Cards> CusCombos::Next() {
    if (list.empty())
        return std::nullopt;
    // Reset keeps `selected`, which may then lie beyond a shorter list; the comparison sends it
    // back to 0.
    selected = selected + 1 < Count() ? selected + 1 : 0;
    return list[selected];
}

std::optional<Cards> CusCombos::Lowest() const {
    if (list.empty())
        return std::nullopt;
    return *std::ranges::min_element(list, ComboValueComparer{});
}

std::optional<Cards> CusCombos::FindByRank(EnumCardRankCus cardRank) const {
    if (handRankCus < EnumHandRankCus::Single || handRankCus > EnumHandRankCus::StraightFlush)
        return std::nullopt;
    // Three sevens with two nines match a seven but not a nine. In the other kinds a card anywhere
    // in the combination counts.
    const bool groupOnly =
        handRankCus == EnumHandRankCus::FullHouse || handRankCus == EnumHandRankCus::FourOfKind;
    return FirstWhere(list, [&](const Cards& combo) {
        return std::ranges::count(groupOnly ? GetSameRank(combo) : combo, int(cardRank), &RMCard::RankCus) >
               0;
    });
}

std::optional<Cards> CusCombos::ThreeDiamondsCombo() const {
    return FirstWhere(list, [](const Cards& combo) { return Contains(combo, threeOfDiamonds); });
}

std::optional<Cards> CusCombos::FirstOrDefault(bool highest) {
    SortByValue(highest);
    return FirstWhere(list, [](const Cards&) { return true; });
}

std::optional<Cards> CusCombos::HigherValue(const Cards& target, bool highest) {
    SortByValue(highest);
    return FirstWhere(list, [&](const Cards& combo) {
        // An equal sum does not qualify.
        return combo.size() == target.size() && ValueSum(combo) > ValueSum(target);
    });
}

std::optional<Cards> CusCombos::HigherPair(const Cards& targets, bool highest) {
    SortByValue(highest);
    return FirstWhere(list, [&](const Cards& combo) { return LeadingValue(combo) > LeadingValue(targets); });
}

void CusCombos::SortByValue(bool highest) {
    std::ranges::stable_sort(list,
                             ComboValueComparer{highest ? EnumOrder::Descending : EnumOrder::Ascending});
}

} // namespace rules
