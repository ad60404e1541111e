/*
 * Declares the messages of one game as compile-time specs, each a tag, a direction and a text that
 * lists its fields. A tag alone names no message: "bet" is PlaceBet on its way to the room and Bet
 * on its way to the table, so direction is part of the key. The names that All lists without a
 * declaration here come from places, and one declared here hides its namesake there.
 */
#pragma once

// The messages of a Baccarat table and its room. Place 0 is the house, 1 to 7 are seats, and 8 and above the
// places of those who watch, who bet too.

#include "protocol/tables/Places.h"

namespace protocol::baccarat {

using namespace places;

// What the app sends.
inline constexpr MessageSpec PlaceBet{"bet", ToRoom, "i area, d stake"};

// What the room sends.
inline constexpr MessageSpec State{"init", ToTable,
                                   "i version, i own id, d own chips here, d own balance, i dealer's place, "
                                   "d house's bank, (d), [i place, i id, i avatar, s conId, s name, b VIP, "
                                   "i level, d chips here]"};
inline constexpr MessageSpec CashedOut{"cash", ToTable,
                                       "true, i seat, s conId, d stack, d amount, d balance; "
                                       "or false, i seat, s conId, d stack"};
// Open sends these two tiles again, each followed by its side's second, so its tiles run player,
// banker, player, banker.
inline constexpr MessageSpec FirstTiles{"crd", ToTable, "i player's tile, i banker's tile"};
inline constexpr MessageSpec Bet{"bet", ToTable,
                                 "b accepted, i id, s conId, i place, i area, d stake, d chips here"};
inline constexpr MessageSpec Open{
    "open", ToTable,
    "true, i player's first, i banker's first, i player's second, "
    "i banker's second, i player's value, i banker's value, i winner, [i area]; "
    "or false"};
inline constexpr MessageSpec Lose{"lose", ToTable, "i dealer's place, d bank, d taken, [i area]"};
// An entry names the area as well as the place, so what one place wins on two areas stays apart.
inline constexpr MessageSpec Win{"win", ToTable,
                                 "true, i dealer's place, d bank, d paid, [i place, i id, s conId, i area, "
                                 "d stake, d returned, d chips here]; or false"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, (s conId), d experience]"};

inline constexpr std::array All{&AskState,  &AskForState, &PlaceBet,  &Buy,        &CashOut,    &State,
                                &Entered,   &Left,        &Sat,       &Stood,      &RebuyOffer, &Rebought,
                                &CashedOut, &Reset,       &Countdown, &FirstTiles, &Betting,    &Bet,
                                &Open,      &Lose,        &Win,       &Experience, &Points};

} // namespace protocol::baccarat
