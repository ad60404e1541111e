#pragma once

// The messages of a Tile Guess table and its room. Each player in turn sees a tile and says whether the next
// one has more pips or fewer; the house pays even money, and keeps the stake on equal pips.

#include "protocol/Enums.h"
#include "protocol/MessageSpec.h"

namespace tileguess {

// The game's value, which it declares with its name as the program starts (TileGuessGame.cpp).
inline constexpr protocol::EnumGameType Game{20};

} // namespace tileguess

namespace tileguess::wire {

using namespace protocol;

// What the app sends.
inline constexpr MessageSpec Pick{"pick", ToRoom, "b higher"};

// What the room sends. A state's tiles are the seat's first and second, -1 where none is shown.
inline constexpr MessageSpec State{
    "ini", ToTable,
    "[i seat, s conId, s name, d stack, i avatar, b VIP, i level, b in the round, i first, i second]"};
inline constexpr MessageSpec Joined{
    "joi", ToTable, "i seat, s conId, s name, d stack, i avatar, b VIP, i level, b in the round"};
inline constexpr MessageSpec Left{"lef", ToTable, "i seat, s conId, d stack, d balance"};
inline constexpr MessageSpec Kicked{"kic", ToTable, "i seat, s conId, d stack"};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, ""};
inline constexpr MessageSpec Rebought{
    "rin", ToTable, "i seat, s conId, s name, d amount, d stack before, d stack after, d balance"};
inline constexpr MessageSpec Refused{"nosit", ToTable, "s reason, d balance?"};
// A round begins; then every seat in it stakes and is shown its first tile.
inline constexpr MessageSpec NewRound{"res", ToTable, "true"};
inline constexpr MessageSpec Deal{"deal", ToTable, "[i seat, i tile, d stake, d stack]"};
inline constexpr MessageSpec Turn{"turn", ToTable, "i seat, f time"};
// `won` is what the seat gets back: twice its stake, or nothing.
inline constexpr MessageSpec Picked{"pick", ToTable, "i seat, b higher, i tile, d won, d stack"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

inline constexpr std::array All{&Pick,    &State,    &Joined, &Left, &Kicked, &RebuyOffer, &Rebought,
                                &Refused, &NewRound, &Deal,   &Turn, &Picked, &Experience, &Points};

} // namespace tileguess::wire
