/*
 * Declares the messages of a tile-laying game as compile-time specs, listed together in All. Lay
 * and Turn share the tag "turn", and KeepPlaying and Playing share "play", so only the direction
 * tells them apart. Turn describes both ends of the chain, and Laid or Passed reports what the
 * player did. After the round stops, the pot and the stakes for pips are paid in separate
 * messages. The state's tag is "ini", not the "init" of the other tables.
 */
#pragma once

// The messages of a Gaple table and its room.

#include "protocol/MessageSpec.h"

namespace protocol::gaple {

// What the app sends.
inline constexpr MessageSpec Lay{"turn", ToRoom, "i tile, i end?"};
inline constexpr MessageSpec KeepPlaying{"play", ToRoom, ""};

// What the room sends.
inline constexpr MessageSpec State{
    "ini", ToTable,
    "i version, i own id, s members, s chain, d pot, [(b computer), i seat, i id, "
    "s conId, s name, d stack, i avatar, i VIP, i level, s tiles]"};
inline constexpr MessageSpec Joined{
    "joi", ToTable,
    "i seat, s conId, s name, s last name, d stack, (b computer), i VIP, i level, "
    "b in the round, i avatar, d experience, i id"};
inline constexpr MessageSpec Left{"lef", ToTable, "i seat, s conId, d stack, d balance"};
inline constexpr MessageSpec Kicked{"kic", ToTable, "i seat, s conId, d stack"};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, ""};
inline constexpr MessageSpec Rebought{
    "rin", ToTable, "i seat, s conId, s name, d amount, d stack before, d stack after, d balance"};
inline constexpr MessageSpec Refused{"nosit", ToTable, "s reason, d balance?"};
inline constexpr MessageSpec Standing{"stnd", ToTable, ""};
inline constexpr MessageSpec Playing{"play", ToTable, "(b seated?)"};
// False when the table closes.
inline constexpr MessageSpec NewRound{"res", ToTable, "b new round"};
// The ante less the fee comes before the full ante, so the fee is the last field minus the one
// before it: 95 and then 100 would mean a fee of 5.
inline constexpr MessageSpec Antes{"pot", ToTable,
                                   "[i seat, i id, s conId, d stack, d ante less the fee, d ante]"};
// An entry holds a single tile, so a seat that is given several appears once for each.
inline constexpr MessageSpec Deal{"add", ToTable, "[i seat, i tile]"};
inline constexpr MessageSpec Turn{"turn", ToTable,
                                  "i seat, i id, s conId, b standing, i top slot, i top pips, i bottom slot, "
                                  "i bottom pips, b first move, f time"};
inline constexpr MessageSpec Laid{"draw", ToTable, "i id, s conId, i seat, i tile, i slot, i place"};
// The id and conId come before the seat, as in Laid, while Turn puts the seat first. The payee's
// fields keep this message's order.
inline constexpr MessageSpec Passed{"pass", ToTable,
                                    "i id, s conId, i seat, i tile, i slot, i place, d fee?, d stack, "
                                    "(i payee's id), (s payee's conId), i payee's seat, d payee's stack"};
inline constexpr MessageSpec Stop{"stop", ToTable, "b dead end, s seats, i finisher, (s), [i seat, i tile]"};
inline constexpr MessageSpec Open{"open", ToTable, "[i seat, i tile]"};
inline constexpr MessageSpec PotWon{"wpot", ToTable, "[i seat, s conId, d stack, d amount]"};
// Winners and losers share one list, and the flag that opens each entry tells them apart.
inline constexpr MessageSpec StakesPaid{
    "wstk", ToTable,
    "d stake for a pip, [b winner, i seat, s conId, i pips, i pips behind, "
    "d amount, d stack before, d stack after]"};
// An empty message here, whereas "cnt" is a countdown with seconds at the Cus, High-Low and banker
// tables. A tag has its meaning only within one game.
inline constexpr MessageSpec Gathered{"cnt", ToTable, ""};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

inline constexpr std::array All{&Lay,        &KeepPlaying, &State,      &Joined,   &Left,       &Kicked,
                                &RebuyOffer, &Rebought,    &Refused,    &Standing, &Playing,    &NewRound,
                                &Antes,      &Deal,        &Turn,       &Laid,     &Passed,     &Stop,
                                &Open,       &PotWon,      &StakesPaid, &Gathered, &Experience, &Points};

} // namespace protocol::gaple
