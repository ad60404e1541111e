/*
 * Builds the hint lists by grouping the hand by rank or suit, or by walking runs upwards from each
 * card. Most searches finish in Listed, which turns an empty result into an absent one and orders
 * the rest by first card. Full houses and fours are put together from the lists of GetSameRanks
 * and keep its order. GetHints gathers every kind and must search for singles last, since these
 * are the cards that the other lists leave over.
 */
#include "rules/CusSearch.h"

#include <algorithm>

namespace rules::CusEvaluator {
namespace {

// In order of first appearance.
Combinations GroupBy(const Cards& cards, int (RMCard::*key)() const) {
    Combinations groups;
    for (const RMCard& card : cards) {
        const auto group = std::ranges::find(groups, (card.*key)(),
                                             [&](const Cards& each) { return (each.front().*key)(); });
        if (group == groups.end())
            groups.push_back({card});
        else
            group->push_back(card);
    }
    return groups;
}

// The groups of `count` cards or more, cut to their lowest `count`.
Combinations LowestOfEach(Combinations groups, std::size_t count) {
    // Small groups go first, so that the resize below only ever cuts and never pads a group with
    // blank cards.
    std::erase_if(groups, [&](const Cards& group) { return group.size() < count; });
    for (Cards& group : groups) {
        std::ranges::stable_sort(group, {}, &RMCard::Value);
        group.resize(count);
    }
    return groups;
}

std::optional<Combinations> Listed(Combinations found) {
    if (found.empty())
        return std::nullopt;
    // Reads the first card of each combination, so none may be empty. Being stable, it keeps the
    // order of the search among equal ranks.
    std::ranges::stable_sort(found, {}, [](const Cards& combo) { return combo.front().RankCus(); });
    return found;
}

std::optional<Cards> First(const std::optional<Combinations>& found) {
    if (!found)
        return std::nullopt;
    return found->front();
}

} // namespace

std::optional<Combinations> GetSameRanks(const Cards& cards, int count, bool self) {
    // Groups cut to no cards, or to fewer than none, would be plays of nothing.
    if (count < 1)
        return std::nullopt;
    Combinations groups = GroupBy(cards, &RMCard::Rank);
    // With a count of 2, the hand 7 7 7 9 9 gives only the nines; without `self` it gives two of
    // the sevens as well.
    if (self)
        std::erase_if(groups, [&](const Cards& group) { return std::ssize(group) != count; });
    return Listed(LowestOfEach(std::move(groups), count));
}

std::optional<Combinations> GetStraights(const Cards& cards, bool checkFlush) {
    Cards starts = cards;
    // Listed keeps the order of equal ranks, so straight flushes that start on the same rank come
    // out in suit order.
    if (checkFlush)
        std::ranges::stable_sort(starts, EnumCardSuitComparer{});

    Combinations runs;
    for (const RMCard& start : starts) {
        Cards run{start};
        while (run.size() < cusHandSize) {
            // Where several suits hold the next rank, the first in the hand's order is taken, so
            // two threes start two runs that share their other cards. From 3 to 8 the starts 3 and
            // 4 succeed, and the later ones run out of cards.
            const auto next = std::ranges::find_if(cards, [&](const RMCard& card) {
                return card.Rank() == run.back().Rank() + 1 && (!checkFlush || card.suit == start.suit);
            });
            if (next == cards.end())
                break;
            run.push_back(*next);
        }
        if (run.size() == cusHandSize)
            runs.push_back(std::move(run));
    }
    return Listed(std::move(runs));
}

std::optional<Combinations> GetStraightFlushes(const Cards& cards) {
    return GetStraights(cards, true);
}

std::optional<Cards> GetStraight(const Cards& cards) {
    return First(GetStraights(cards, false));
}

std::optional<Combinations> GetFlushes(const Cards& cards) {
    return Listed(LowestOfEach(GroupBy(cards, &RMCard::Suit), cusHandSize));
}

std::optional<Cards> GetFlush(const Cards& cards) {
    return First(GetFlushes(cards));
}

std::optional<Combinations> GetFullHouses(const Cards& cards, bool selfPair) {
    const auto threes = GetSameRanks(cards, 3, true);
    if (cards.size() < cusHandSize || !threes)
        return std::nullopt;
    // Only ranks held exactly twice lend a pair, so a second three is never broken up for one.
    Combinations pairs = GetSameRanks(cards, 2, true).value_or(Combinations{});
    // The pairs are in ascending rank, so the one kept is the lowest. Two threes and three pairs
    // give two houses, or six with `selfPair`.
    if (!selfPair && !pairs.empty())
        pairs.resize(1);

    Combinations houses;
    for (const Cards& three : *threes)
        for (const Cards& pair : pairs)
            houses.push_back({three[0], three[1], three[2], pair[0], pair[1]});
    return houses;
}

std::optional<Combinations> GetFourOfKind(const Cards& cards) {
    auto fours = GetSameRanks(cards, 4, true);
    if (cards.size() < cusHandSize || !fours)
        return std::nullopt;
    Cards spares = cards;
    for (const Cards& four : *fours)
        std::erase_if(spares, [&](const RMCard& card) { return Contains(four, card); });
    std::ranges::sort(spares, {}, &RMCard::Value);

    // Each four takes a spare card of its own, and the highest fours go without when spares run
    // short. Nine cards with two fours have one spare, so only the lower four is listed.
    fours->resize(std::min(fours->size(), spares.size()));
    auto spare = spares.begin();
    for (Cards& four : *fours)
        four.insert(four.begin(), *spare++);
    return fours;
}

std::optional<Combinations> GetSingles(const Cards& cards, std::span<const CusCombos> combos) {
    const std::size_t from = std::size_t(EnumHandRankCus::Pair),
                      to = std::min(combos.size(), std::size_t(cusKindCount));
    // A span that ends before Pair would make the subspan invalid, so it counts as no lists at
    // all.
    const auto held = from < to ? combos.subspan(from, to - from) : std::span<const CusCombos>{};
    Combinations singles;
    // The sixth card of a suit, cut from the flush hint, is still a single if no other list holds
    // it.
    for (const RMCard& card : cards)
        if (std::ranges::none_of(held, [&](const CusCombos& kind) { return kind.Exists(card); }))
            singles.push_back({card});
    return Listed(std::move(singles));
}

std::vector<CusCombos> GetHints(const Cards& cards) {
    using enum EnumHandRankCus;
    std::vector<CusCombos> hints;
    // Pushed in enum order, so that each kind's number is its index.
    for (int kind = 0; kind < cusKindCount; ++kind)
        hints.emplace_back(EnumHandRankCus(kind));
    hints[int(Pair)].Add(GetSameRanks(cards, 2, true));
    hints[int(ThreeOfKind)].Add(GetSameRanks(cards, 3, true));
    hints[int(Straight)].Add(GetStraights(cards, false));
    hints[int(Flush)].Add(GetFlushes(cards));
    hints[int(FullHouse)].Add(GetFullHouses(cards, false));
    hints[int(FourOfKind)].Add(GetFourOfKind(cards));
    hints[int(StraightFlush)].Add(GetStraightFlushes(cards));
    hints[int(Single)].Add(GetSingles(cards, hints));
    return hints;
}

} // namespace rules::CusEvaluator
