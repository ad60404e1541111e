#pragma once

// Orders poker hands by their best five cards. It works on bit masks and allocates nothing, so computer
// players can afford to play out thousands of hands for one decision.

#include "rules/RMCard.h"

#include <compare>
#include <cstdint>
#include <string_view>

namespace rules {

enum class EnumHandRank {
    None,
    High,
    Pair,
    TwoPair,
    ThreeOfKind,
    Straight,
    Flush,
    FullHouse,
    FourOfKind,
    StraightFlush,
    RoyalFlush
};

// Such as "TwoPair"; "None" for no hand.
std::string_view HandRankName(EnumHandRank rank);

// A set of cards: 16 bits for each suit in the order of allSuits, bit n standing for rank n. Join sets with
// |.
using CardMask = std::uint64_t;

// Cards that are not valid add nothing.
CardMask MaskOf(const RMCard& card);
CardMask MaskOf(std::span<const RMCard> cards);

// The greater strength wins; equal strengths split the pot.
struct PokerStrength {
    EnumHandRank category = EnumHandRank::None;
    // Sets of ranks, bit n standing for rank n. A straight is named by its top card alone.
    std::uint16_t ranks = 0;
    std::uint16_t kickers = 0;

    auto operator<=>(const PokerStrength&) const = default;
};

// For up to seven cards.
PokerStrength StrengthOf(CardMask cards);

} // namespace rules
