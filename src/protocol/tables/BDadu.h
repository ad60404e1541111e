#pragma once

// The messages of a Bandar Dadu table and its room. Places 1 to 6 are seats, 7 and above the places of those
// who watch, who bet too.

#include "protocol/tables/Places.h"

namespace protocol::bdadu {

using namespace places;

// What the app sends.
inline constexpr MessageSpec PlaceBet{"bet", ToRoom, "i kind, d stake"};

// What the room sends.
inline constexpr MessageSpec State{"init", ToTable,
                                   "i version, i own id, d own chips here, d own balance, [i place, i id, "
                                   "i avatar, s conId, s name, b VIP, i level, d chips here]"};
inline constexpr MessageSpec CashedOut{"cash", ToTable,
                                       "b done, i seat, s conId, d stack, d amount, d balance"};
inline constexpr MessageSpec Bet{"bet", ToTable,
                                 "true, i id, s conId, i place, i kind, d stake, d chips here; or false"};
inline constexpr MessageSpec Roll{"roll", ToTable,
                                  "true, i face, i face, i face, i variant, i variant, i variant; or false"};
inline constexpr MessageSpec Lose{"lose", ToTable, "d taken, [i kind]"};
inline constexpr MessageSpec Win{"win", ToTable,
                                 "true, d paid, [i place, i id, s conId, i kind, d stake, d returned, "
                                 "d chips here]; or false"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, (s conId), d experience]"};

inline constexpr std::array All{&AskState,  &PlaceBet, &Buy,        &CashOut, &AskForState, &State,
                                &Entered,   &Left,     &Sat,        &Stood,   &RebuyOffer,  &Rebought,
                                &CashedOut, &Reset,    &Countdown,  &Betting, &Bet,         &Roll,
                                &Lose,      &Win,      &Experience, &Points};

} // namespace protocol::bdadu
