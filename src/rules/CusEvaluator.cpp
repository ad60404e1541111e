/*
 * Recognises kinds by sorting the cards in place and then comparing fixed positions, so each test
 * leaves its own order behind. GetHandRank runs these tests in turn, and the last one run settles
 * the order that the caller gets back. KindOfPlay adds the rule on the number of cards and works
 * on a copy. SelectedValid takes kinds already worked out and compares first the kinds, then the
 * value sums.
 */
#include "rules/CusEvaluator.h"

#include <algorithm>
#include <iterator>

namespace rules::CusEvaluator {
namespace {

using enum EnumHandRankCus;

bool SortIfEnough(Cards& cards, std::size_t minimum, auto comparer) {
    if (cards.size() < minimum)
        return false;
    std::ranges::stable_sort(cards, comparer);
    return true;
}

// Of cards sorted by rank: whether the `count` from position `first` on exist and share their rank.
bool ShareRank(const Cards& cards, std::size_t first, std::size_t count) {
    // Comparing the two ends is enough, because sorting puts equal ranks side by side. The bounds
    // check comes first and lets callers ask about positions past the end.
    return first + count <= cards.size() && cards[first].rank == cards[first + count - 1].rank;
}

// One card or five pass with any kind, even None, so callers must still look at the kind itself.
bool HasPlaySize(const Cards& cards, EnumHandRankCus kind) {
    switch (cards.size()) {
    case 1:
    case cusHandSize: return true;
    case 2: return kind == Pair;
    case 3: return kind == ThreeOfKind;
    default: return false;
    }
}

// The kind's digit followed by the digits of the value sum, so that a longer sum outweighs a stronger kind.
long long KindAndSum(EnumHandRankCus kind, int sum) {
    // Kind 2 with sum 25 gives 225. A sum of exactly 10 needs a shift of 100, hence the `<=`: kind
    // 2 then gives 210.
    long long shift = 10;
    while (shift <= sum)
        shift *= 10;
    return static_cast<long long>(kind) * shift + sum;
}

} // namespace

bool IsOnePair(Cards& cards, EnumCardRankComparer rankComparer) {
    // The suits must differ, so the same card twice is no pair.
    const auto pair = [](const RMCard& x, const RMCard& y) { return x.rank == y.rank && x.suit != y.suit; };
    return SortIfEnough(cards, 2, rankComparer) && std::ranges::adjacent_find(cards, pair) != cards.end();
}

bool IsTwoPair(Cards& cards, EnumCardRankComparer rankComparer) {
    const auto pairs = [&](int first, int second) {
        return ShareRank(cards, first, 2) && ShareRank(cards, second, 2);
    };
    // The odd card of five can sort last, in the middle or first: 5 5 8 8 K, 5 5 8 K K or 5 8 8 K
    // K. With four cards only the first split is within bounds.
    return SortIfEnough(cards, 4, rankComparer) && (pairs(0, 2) || pairs(0, 3) || pairs(1, 3));
}

bool IsThreeOfKind(Cards& cards, EnumCardRankComparer rankComparer) {
    return SortIfEnough(cards, 3, rankComparer) && GetSameRank(cards).size() >= 3;
}

bool IsFullHouse(Cards& cards, EnumCardRankComparer rankComparer) {
    const auto splitAt = [&](std::size_t n) {
        return ShareRank(cards, 0, n) && ShareRank(cards, n, cusHandSize - n);
    };
    // The pair may sort before or after the three.
    return SortIfEnough(cards, cusHandSize, rankComparer) && (splitAt(2) || splitAt(3));
}

bool IsFourOfKind(Cards& cards, EnumCardRankComparer rankComparer) {
    return SortIfEnough(cards, 4, rankComparer) && (ShareRank(cards, 0, 4) || ShareRank(cards, 1, 4));
}

bool IsStraight(Cards& cards) {
    if (!SortIfEnough(cards, cusHandSize, EnumCardRankComparer{}))
        return false;
    const auto follows = [&](int i) { return cards[i].Rank() == cards[i - 1].Rank() + 1; };
    // Plain rank sorts A-2-3-4-5 as 2 3 4 5 A, so the ace stands last and the final step is
    // excused.
    const bool aceIsLow = cards[0].rank == EnumCardRank::Two && cards[4].rank == EnumCardRank::Ace;
    return follows(1) && follows(2) && follows(3) && (follows(4) || aceIsLow);
}

bool IsFlush(Cards& cards, EnumCardSuitComparer suitComparer) {
    return SortIfEnough(cards, cusHandSize, suitComparer) && cards.front().suit == cards.back().suit;
}

bool IsStraightFlush(Cards& cards, EnumCardSuitComparer suitComparer) {
    return IsStraight(cards) && IsFlush(cards, suitComparer);
}

EnumHandRankCus GetHandRank(Cards& cards, EnumCardRankComparer rankComparer,
                            EnumCardSuitComparer suitComparer) {
    switch (cards.size()) {
    case 1: return Single;
    case 2:
    case 3:
        // The three is tried first, since three of a rank also contain a pair. Two cards are too
        // few for it and go on to the pair test.
        if (IsThreeOfKind(cards, rankComparer))
            return ThreeOfKind;
        return IsOnePair(cards, rankComparer) ? Pair : None;
    case cusHandSize:
        if (IsStraightFlush(cards, suitComparer))
            return StraightFlush;
        if (IsFullHouse(cards, rankComparer))
            return FullHouse;
        if (IsFlush(cards, suitComparer))
            return Flush;
        // The straight is tested again because the full house and flush tests have re-sorted the
        // cards since.
        if (IsStraight(cards))
            return Straight;
        return IsFourOfKind(cards, rankComparer) ? FourOfKind : None;
    default: return None;
    }
}

EnumHandRankCus KindOfPlay(Cards cards) {
    const EnumHandRankCus kind = GetHandRank(cards);
    // 7 7 9 ranks as a Pair, but three cards are no pair play, so it becomes None.
    return HasPlaySize(cards, kind) ? kind : None;
}

Cards GetSameRank(const Cards& cards) {
    const auto commonest = std::ranges::max_element(
        cards, {}, [&](const RMCard& card) { return std::ranges::count(cards, card.rank, &RMCard::rank); });
    Cards group;
    // With no cards `commonest` is the end iterator, but the predicate then never runs and the
    // group stays empty.
    std::ranges::copy_if(cards, std::back_inserter(group),
                         [&](const RMCard& card) { return card.rank == commonest->rank; });
    return group;
}

bool SelectedValid(const Cards& selected, EnumHandRankCus selectedRank, const Cards& targets,
                   EnumHandRankCus targetRank) {
    if (!HasPlaySize(selected, selectedRank) || selectedRank < targetRank ||
        selected.size() != targets.size())
        return false;
    // From Straight upwards a stronger kind wins whatever the sums: any flush beats any straight.
    if (targetRank >= Straight && selectedRank > targetRank)
        return true;
    if (targetRank == None || targetRank > StraightFlush)
        return false;
    // The pair or the odd card does not count, however high it is.
    if (targetRank == FullHouse || targetRank == FourOfKind)
        return ValueSum(GetSameRank(selected)) > ValueSum(GetSameRank(targets));
    return KindAndSum(selectedRank, ValueSum(selected)) > KindAndSum(targetRank, ValueSum(targets));
}

} // namespace rules::CusEvaluator
