#pragma once

// The messages of a Bandar Dadu table and its room. Places 1 to 6 are seats, 7 and above the places of those
// who watch, who bet too.

#include "protocol/MessageSpec.h"

namespace protocol::bdadu {

// What the app sends.
inline constexpr MessageSpec AskState{"init", ToRoom, ""};
inline constexpr MessageSpec PlaceBet{"bet", ToRoom, "i kind, d stake"};
inline constexpr MessageSpec CashOut{"cash", ToRoom, "d amount"};

// What the room sends. "tim" asks the table for "init".
inline constexpr MessageSpec AskForState{"tim", ToTable, ""};
inline constexpr MessageSpec State{"init", ToTable,
                                   "i version, i own id, d own chips here, d own balance, [i place, i id, "
                                   "i avatar, s conId, s name, b VIP, i level, d chips here]"};
inline constexpr MessageSpec Entered{
    "entr", ToTable, "i place, i id, s conId, s name, i avatar, i VIP, i level, d chips here"};
inline constexpr MessageSpec Left{"left", ToTable, "i place, i id, s conId"};
inline constexpr MessageSpec Sat{"sit", ToTable,
                                 "true, i place left, i seat, i id, s conId, s name, i avatar, i VIP, "
                                 "i level, d stack, d balance; or false, s reason"};
inline constexpr MessageSpec Stood{"stnd", ToTable,
                                   "true, i seat, i place taken, i id, s conId, i avatar, s name, d balance; "
                                   "or false, i error"};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds"};
inline constexpr MessageSpec Rebought{"rin", ToTable, "i seat, s conId, d stack"};
inline constexpr MessageSpec CashedOut{"cash", ToTable,
                                       "b done, i seat, s conId, d stack, d amount, d balance"};
inline constexpr MessageSpec Reset{"res", ToTable, "b new round"};
inline constexpr MessageSpec Countdown{"cnt", ToTable, "i seconds"};
inline constexpr MessageSpec Betting{"turn", ToTable, "i seconds, d, d"};
inline constexpr MessageSpec Bet{"bet", ToTable,
                                 "true, i id, s conId, i place, i kind, d stake, d chips here; or false"};
inline constexpr MessageSpec Roll{"roll", ToTable,
                                  "true, i face, i face, i face, i variant, i variant, i variant; or false"};
inline constexpr MessageSpec Lose{"lose", ToTable, "d taken, [i kind]"};
inline constexpr MessageSpec Win{"win", ToTable,
                                 "true, d paid, [i place, i id, s conId, i kind, d stake, d returned, "
                                 "d chips here]; or false"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, s conId, d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

inline constexpr std::array All{&AskState, &PlaceBet,   &CashOut, &AskForState, &State,    &Entered,
                                &Left,     &Sat,        &Stood,   &RebuyOffer,  &Rebought, &CashedOut,
                                &Reset,    &Countdown,  &Betting, &Bet,         &Roll,     &Lose,
                                &Win,      &Experience, &Points};

} // namespace protocol::bdadu
