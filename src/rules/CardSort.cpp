/*
 * Splits a hand into combinations, each card going to just one, and orders cards by suit, rank or
 * combination. Split works greedily on a shrinking copy of the hand, GetSortedCombos writes the
 * kind found onto the cards, and Sort uses that mark as its key.
 */
#include "rules/CardSort.h"

#include "rules/CusSearch.h"
#include "rules/Diagnostics.h"

#include <algorithm>
#include <map>

namespace rules::CardUtilRm {
namespace {

using namespace CusEvaluator;
using enum EnumHandRankCus;

using Groups = std::map<EnumHandRankCus, Combinations, std::greater<>>;

Groups Split(Cards rest) {
    Groups groups;
    // Removing the cards from `rest` keeps later searches from using them again, and lets the
    // loops for flushes and straights below come to an end.
    const auto take = [&](EnumHandRankCus kind, const Cards& combo) {
        std::erase_if(rest, [&](const RMCard& card) { return Contains(combo, card); });
        groups[kind].push_back(combo);
    };
    const auto takeAll = [&](EnumHandRankCus kind, const std::optional<Combinations>& found) {
        for (const Cards& combo : found.value_or(Combinations{}))
            take(kind, combo);
    };

    takeAll(StraightFlush, GetStraightFlushes(rest));
    takeAll(FourOfKind, GetSameRanks(rest, 4, true));
    takeAll(ThreeOfKind, GetSameRanks(rest, 3, true));
    takeAll(Pair, GetSameRanks(rest, 2, true));

    // Threes and pairs are joined only in a hand that has five more cards besides.
    Combinations &threes = groups[ThreeOfKind], &pairs = groups[Pair];
    // `rest` no longer holds the threes and pairs. A three, a pair and eight other cards give a
    // full house; with four others they stay apart.
    while (rest.size() >= cusHandSize && !threes.empty() && !pairs.empty()) {
        Cards& house = groups[FullHouse].emplace_back(threes.front());
        house.insert(house.end(), pairs.front().begin(), pairs.front().end());
        threes.erase(threes.begin());
        pairs.erase(pairs.begin());
    }

    while (const auto flush = GetFlush(rest))
        take(Flush, *flush);
    while (const auto straight = GetStraight(rest))
        take(Straight, *straight);
    for (const RMCard& card : rest)
        groups[Single].push_back({card});
    return groups;
}

} // namespace

std::vector<CusCombos> GetSortedCombos(Cards& cards) {
    std::vector<CusCombos> result;
    for (auto& [kind, combos] : Split(cards)) {
        // Split creates the entries for threes and pairs even when it finds none, or when full
        // houses used them up.
        if (combos.empty())
            continue;
        // Marks both the caller's card and the copy in the result, so the two agree.
        for (Cards& combo : combos)
            for (RMCard& card : combo)
                card.comboIdx = std::ranges::find(cards, card)->comboIdx = int(kind);
        result.emplace_back(kind).Add(std::move(combos));
    }
    return result;
}

Cards Sort(Cards cards, EnumCardSort sort) {
    switch (sort) {
    case EnumCardSort::BySuit:
    case EnumCardSort::ByRank:
        // Clears marks left by an earlier sort; by rank, the equal marks leave the value to
        // decide.
        for (RMCard& card : cards)
            card.comboIdx = 0;
        break;
    case EnumCardSort::ByCombo: GetSortedCombos(cards); break;
    default: LogDebug("Unhandled sort by " + std::to_string(int(sort))); return cards;
    }
    // The mark is negated to put higher kinds first. Two combinations of one kind share a mark, so
    // their cards are ordered together by value.
    std::ranges::stable_sort(cards, {}, [&](const RMCard& card) {
        return std::pair(sort == EnumCardSort::BySuit ? card.Suit() : -card.comboIdx, card.Value());
    });
    return cards;
}

} // namespace rules::CardUtilRm
