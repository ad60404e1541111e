#pragma once

// The combinations of one kind that a Cus hand can play. It hands them out in turn as hints, and finds the
// one that a player or a computer player is looking for.

#include "rules/CusEvaluator.h"

namespace rules {

using Combinations = std::vector<Cards>;

class CusCombos {
public:
    explicit CusCombos(EnumHandRankCus handRankCus = EnumHandRankCus::None) : handRankCus(handRankCus) {}

    // Replaces the list and rewinds Next, unless there is nothing to replace it with.
    void Add(std::optional<Combinations> combos);
    void AddSingle(Cards combo) { list.push_back(std::move(combo)); }
    // The combinations are values, and one already handed out keeps its cards: a hint whose cards are still
    // rising would otherwise end with an empty selection when the lists are refilled under it.
    void Reset() { list.clear(); }

    int Count() const { return int(list.size()); }
    bool Exists(const RMCard& card) const;

    // Starts over after the last.
    std::optional<Cards> Next();
    std::optional<Cards> Lowest() const;
    // Of a full house or a four of a kind, only the three or the four can match.
    std::optional<Cards> FindByRank(EnumCardRankCus cardRank) const;
    std::optional<Cards> ThreeDiamondsCombo() const;

    // These sort the list by value sum, downwards if `highest`, and give the first that qualifies.
    std::optional<Cards> FirstOrDefault(bool highest);
    std::optional<Cards> HigherValue(const Cards& target, bool highest);
    // For full houses and fours of a kind, where only the largest group of one rank counts.
    std::optional<Cards> HigherPair(const Cards& targets, bool highest);

    EnumHandRankCus handRankCus;
    Combinations list;
    int selected = -1; // What Next last gave.

private:
    void SortByValue(bool highest);
};

} // namespace rules
