#include "rules/PokerStrength.h"

#include <algorithm>
#include <bit>

namespace rules {
namespace {

using Ranks = std::uint16_t;

constexpr int SuitWidth = 16;
constexpr int AceRank = int(EnumCardRank::Ace);

Ranks Highest(Ranks ranks, int count) {
    Ranks kept = 0;
    for (int i = 0; i < count; ++i)
        kept |= std::bit_floor(Ranks(ranks ^ kept));
    return kept;
}

// The top card of the highest run of five, or 0. The ace also counts as rank 1.
Ranks StraightTop(Ranks ranks) {
    const unsigned all = ranks | (ranks >> AceRank << 1);
    return std::bit_floor(Ranks(all & all << 1 & all << 2 & all << 3 & all << 4));
}

// The ranks of the suit that holds five cards or more, or 0. The four suits are counted side by side.
Ranks FlushRanks(CardMask cards) {
    constexpr CardMask eachSuit = 0x0001'0001'0001'0001;
    CardMask counts = cards - (cards >> 1 & 0x5555 * eachSuit);
    counts = (counts & 0x3333 * eachSuit) + (counts >> 2 & 0x3333 * eachSuit);
    counts = (counts + (counts >> 4)) & 0x0F0F * eachSuit;
    counts = (counts + (counts >> 8)) & 0x00FF * eachSuit;
    // Adding 11 carries into bit 4 exactly when the count is at least 5.
    const CardMask enough = (counts + 11 * eachSuit) & 0x0010 * eachSuit;
    return enough ? Ranks(cards >> (std::countr_zero(enough) - 4)) : 0;
}

} // namespace

CardMask MaskOf(const RMCard& card) {
    if (!card.IsValid())
        return 0;
    const auto suit = std::ranges::find(allSuits, card.suit) - allSuits.begin();
    return CardMask{1} << (suit * SuitWidth + card.Rank());
}

CardMask MaskOf(std::span<const RMCard> cards) {
    CardMask mask = 0;
    for (const RMCard& card : cards)
        mask |= MaskOf(card);
    return mask;
}

std::string_view HandRankName(EnumHandRank rank) {
    static constexpr std::array<std::string_view, 11> names{
        "None",  "High",      "Pair",       "TwoPair",       "ThreeOfKind", "Straight",
        "Flush", "FullHouse", "FourOfKind", "StraightFlush", "RoyalFlush"};
    return names.at(std::size_t(rank));
}

PokerStrength StrengthOf(CardMask cards) {
    using enum EnumHandRank;

    // Seven cards with a flush have no room for a full house or a four.
    if (const Ranks flush = FlushRanks(cards)) {
        if (const Ranks top = StraightTop(flush))
            return {top >> AceRank ? RoyalFlush : StraightFlush, top};
        return {Flush, Highest(flush, 5)};
    }

    const auto a = Ranks(cards), b = Ranks(cards >> SuitWidth);
    const auto c = Ranks(cards >> 2 * SuitWidth), d = Ranks(cards >> 3 * SuitWidth);
    const Ranks held = a | b | c | d;
    const Ranks twice = (a & b) | (c & d) | ((a | b) & (c | d));
    const Ranks thrice = (a & b & (c | d)) | (c & d & (a | b));
    const Ranks three = Highest(thrice, 1);

    if (const Ranks four = a & b & c & d)
        return {FourOfKind, four, Highest(held ^ four, 1)};
    if (three && twice != three)
        return {FullHouse, three, Highest(twice ^ three, 1)};
    if (const Ranks top = StraightTop(held))
        return {Straight, top};
    if (three)
        return {ThreeOfKind, three, Highest(held ^ three, 2)};
    if (twice & (twice - 1)) {
        const Ranks pairs = Highest(twice, 2);
        return {TwoPair, pairs, Highest(held ^ pairs, 1)};
    }
    if (twice)
        return {Pair, twice, Highest(held ^ twice, 3)};
    return {held ? High : None, Highest(held, 5)};
}

} // namespace rules
