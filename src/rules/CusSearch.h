#pragma once

// Lists the combinations in a Cus hand, each list in ascending Cus rank. A search that finds nothing answers
// "absent", except where noted. The lists are hints: they do not hold every play that the rules allow.

#include "rules/CusCombos.h"

namespace rules::CusEvaluator {

// The ranks held exactly `count` times; without `self`, also the lowest suits of those held more often.
std::optional<Combinations> GetSameRanks(const Cards& cards, int count, bool self);

// One run for each card that can start one. A-2-3-4-5 is never listed.
std::optional<Combinations> GetStraights(const Cards& cards, bool checkFlush);
std::optional<Combinations> GetStraightFlushes(const Cards& cards);
std::optional<Cards> GetStraight(const Cards& cards);

// The five lowest cards of each suit that has as many.
std::optional<Combinations> GetFlushes(const Cards& cards);
std::optional<Cards> GetFlush(const Cards& cards);

// Each three with the lowest pair, or with every pair if `selfPair`. Empty when there are threes but no pair.
std::optional<Combinations> GetFullHouses(const Cards& cards, bool selfPair);

// Each four behind the lowest spare card. Empty when there are fours but no spare card.
std::optional<Combinations> GetFourOfKind(const Cards& cards);

// The cards that are in none of the lists from Pair to StraightFlush, `combos` being indexed by kind.
std::optional<Combinations> GetSingles(const Cards& cards, std::span<const CusCombos> combos);

// All the hint lists of a hand, indexed by EnumHandRankCus.
std::vector<CusCombos> GetHints(const Cards& cards);

} // namespace rules::CusEvaluator
