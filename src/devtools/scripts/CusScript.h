#pragma once

// The made-up Cus game that the developer harness deals and the tests replay: the room, the deck, the rigged
// deal with its fixed opening cards, the seats' players and the achievements that the table shows.

#include "app/model/Room.h"
#include "games/cus/CusHand.h"

#include <array>

namespace devtools::cus {

inline constexpr int Players = 4;
inline constexpr int HandSize = 13;
inline constexpr double StartingChips = 50'000;

app::Room TableRoom();

// The cards that every deal gives out first, to the players in turn order: the first holds the three of
// diamonds, so that it can open.
const std::array<rules::Cards, Players>& OpeningCards();

// Takes the first card of that rank and suit (of that rank alone when suit is None) out of the deck.
std::optional<rules::RMCard> GetAndRemove(rules::Cards& deck, rules::EnumCardRank rank,
                                          rules::EnumCardSuit suit);

// Thirteen cards to each player in turn order: the opening cards, then from the front of the deck, each hand
// ordered by climbing rank and suit. The cards dealt leave the deck.
std::array<rules::Cards, Players> Deal(rules::Cards& deck);

// The player of seat `sit`, or with 0 the placeholder that no seat holds.
games::cus::CusPlayer MadeUpPlayer(int sit);

} // namespace devtools::cus
