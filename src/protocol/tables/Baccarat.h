#pragma once

// The messages of a Baccarat table and its room. Place 0 is the house, 1 to 7 are seats, and 8 and above the
// places of those who watch, who bet too.

#include "protocol/MessageSpec.h"

namespace protocol::baccarat {

// What the app sends.
inline constexpr MessageSpec AskState{"init", ToRoom, ""};
inline constexpr MessageSpec PlaceBet{"bet", ToRoom, "i area, d stake"};
inline constexpr MessageSpec CashOut{"cash", ToRoom, "d amount"};

// What the room sends.
inline constexpr MessageSpec AskForState{"tim", ToTable, ""};
inline constexpr MessageSpec State{"init", ToTable,
                                   "i version, i own id, d own chips here, d own balance, i dealer's place, "
                                   "d house's bank, d, [i place, i id, i avatar, s conId, s name, b VIP, "
                                   "i level, d chips here]"};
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
                                       "true, i seat, s conId, d stack, d amount, d balance; "
                                       "or false, i seat, s conId, d stack"};
inline constexpr MessageSpec Reset{"res", ToTable, "b new round"};
inline constexpr MessageSpec Countdown{"cnt", ToTable, "i seconds"};
inline constexpr MessageSpec FirstTiles{"crd", ToTable, "i player's tile, i banker's tile"};
inline constexpr MessageSpec Betting{"turn", ToTable, "i seconds, d, d"};
inline constexpr MessageSpec Bet{"bet", ToTable,
                                 "b accepted, i id, s conId, i place, i area, d stake, d chips here"};
inline constexpr MessageSpec Open{
    "open", ToTable,
    "true, i player's first, i banker's first, i player's second, "
    "i banker's second, i player's value, i banker's value, i winner, [i area]; "
    "or false"};
inline constexpr MessageSpec Lose{"lose", ToTable, "i dealer's place, d bank, d taken, [i area]"};
inline constexpr MessageSpec Win{"win", ToTable,
                                 "true, i dealer's place, d bank, d paid, [i place, i id, s conId, i area, "
                                 "d stake, d returned, d chips here]; or false"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

inline constexpr std::array All{&AskState, &AskForState, &PlaceBet,   &CashOut,    &State,    &Entered,
                                &Left,     &Sat,         &Stood,      &RebuyOffer, &Rebought, &CashedOut,
                                &Reset,    &Countdown,   &FirstTiles, &Betting,    &Bet,      &Open,
                                &Lose,     &Win,         &Experience, &Points};

} // namespace protocol::baccarat
