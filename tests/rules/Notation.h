/*
 * Reads short texts into tile indexes and cards for the tests, and prints a card by name when a
 * check fails.
 */
#pragma once

// Tiles and cards written as players write them: "06 15 33", "As Td 2c".

#include "rules/RMCard.h"
#include "rules/Tiles.h"

#include <ostream>

namespace rules {

inline std::vector<int> TilesOf(std::string_view text) {
    std::vector<int> tiles;
    // An entry is two characters and one separator.
    for (std::size_t at = 0; at < text.size(); at += 3)
        tiles.push_back(text[at] == '?' ? hiddenTile : TileOf(text[at] - '0', text[at + 1] - '0'));
    return tiles;
}

inline Cards CardsOf(std::string_view text) {
    // A letter's place is its number, so h is 4 and T is 10; blanks fill the gaps.
    constexpr std::string_view ranks = "  23456789TJQKA", suits = " d ch  s";
    Cards cards;
    for (std::size_t at = 0; at < text.size(); at += 3)
        cards.emplace_back(int(suits.find(text[at + 1])), int(ranks.find(text[at])));
    return cards;
}

inline void PrintTo(const RMCard& card, std::ostream* out) {
    *out << card.Name();
}

} // namespace rules
