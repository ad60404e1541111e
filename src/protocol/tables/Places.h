#pragma once

// The messages shared by the tables at which the seats and those who watch all bet against the house,
// Baccarat and Bandar Dadu. Everyone in the room has a place there, seated or not. Each game's declarations
// take these in with a using-directive and list them among their own.

#include "protocol/MessageSpec.h"

namespace protocol::places {

// What the app sends.
inline constexpr MessageSpec AskState{"init", ToRoom, ""};
inline constexpr MessageSpec CashOut{"cash", ToRoom, "d amount"};
// Seat 0 asks for a free seat, or more chips for the seat that the player holds.
inline constexpr MessageSpec Buy{"buy", ToRoom, "i seat, d amount, i board?"};

// What the room sends. "tim" asks the table for "init".
inline constexpr MessageSpec AskForState{"tim", ToTable, ""};
inline constexpr MessageSpec Entered{
    "entr", ToTable, "i place, i id, s conId, s name, i avatar, i VIP, i level, d chips here"};
inline constexpr MessageSpec Left{"left", ToTable, "i place, i id, s conId"};
inline constexpr MessageSpec Sat{"sit", ToTable,
                                 "true, i place left, i seat, i id, s conId, s name, i avatar, i VIP, "
                                 "i level, d stack, d balance; or false, s reason"};
inline constexpr MessageSpec Stood{"stnd", ToTable,
                                   "true, i seat, i place taken, i id, s conId, i avatar, s name, d balance; "
                                   "or false, i error*?"};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds"};
inline constexpr MessageSpec Rebought{"rin", ToTable, "i seat, s conId, d stack"};
inline constexpr MessageSpec Reset{"res", ToTable, "b new round"};
inline constexpr MessageSpec Countdown{"cnt", ToTable, "i seconds"};
inline constexpr MessageSpec Betting{"turn", ToTable, "i seconds, (d), (d)"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

} // namespace protocol::places
