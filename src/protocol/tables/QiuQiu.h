#pragma once

// The messages of a QiuQiu table and its room.

#include "protocol/MessageSpec.h"

namespace protocol::qiuqiu {

// What the app sends.
inline constexpr MessageSpec Check{"bchk", ToRoom, ""};
inline constexpr MessageSpec Call{"bcal", ToRoom, ""};
inline constexpr MessageSpec AllIn{"ball", ToRoom, ""};
inline constexpr MessageSpec Fold{"bfol", ToRoom, ""};
inline constexpr MessageSpec Raise{"brai", ToRoom, "d raise"};
inline constexpr MessageSpec Arrange{"bopn", ToRoom, "i tile, i tile, i tile, i tile"};
inline constexpr MessageSpec ChooseRule{"rule", ToRoom, "i rule"};
inline constexpr MessageSpec EchoTime{"tim", ToRoom, "d time"};

// What the room sends.
inline constexpr MessageSpec Time{"tim", ToTable, "d time, i version?, [i id, s name]"};
inline constexpr MessageSpec State{
    "ini", ToTable, "[i seat, s conId, s name, s last name, d stack, d bet, (b computer), i VIP, i level]"};
inline constexpr MessageSpec Avatars{"avt", ToTable, "[i seat, i avatar]"};
inline constexpr MessageSpec Joined{
    "joi", ToTable,
    "i seat, s conId, s name, s last name, d stack, (b computer), i VIP, i level, b in the round, i avatar?"};
inline constexpr MessageSpec Left{"lef", ToTable, "i seat, s conId, s name, d balance?"};
inline constexpr MessageSpec Kicked{"kic", ToTable, "i seat, s conId, b offer a buy-in, s name"};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds, i seat"};
inline constexpr MessageSpec Rebought{"rin", ToTable, "i seat, s conId, s name, d stack, d amount"};
inline constexpr MessageSpec Rule{"rule", ToTable, "true, s conId, s name, i next rule; or false"};
// A new round, or with false or no value the table closes. The rule and the admin come in VIP and premium
// rooms; the admin's conId and name only when there is an admin (a seat above 0). The table reads what comes
// of the rule and the admin, and tells where the message stops short of them.
inline constexpr MessageSpec NewRound{
    "res", ToTable, "b new round?, (i round?), i rule?, i admin's seat?, s conId?, s name?"};
inline constexpr MessageSpec Blinds{"bli", ToTable, "[i seat, s conId, d stack, d blind]"};
inline constexpr MessageSpec Pot{"rnd", ToTable, "i pot, [d amount]"};
inline constexpr MessageSpec Deal{"add", ToTable,
                                  "[(i place in the hand), s conId, i seat, i tile, (i state)]"};
// A tile a record, as many as the hand missed.
inline constexpr MessageSpec Missed{"fld", ToTable, "[(i pot), s conId, i seat, i tile, (i state)]"};
inline constexpr MessageSpec Turn{
    "bet", ToTable,
    "i seat, s conId, d stack, d bet, d to call, d smallest raise, d pot, b check, "
    "b call, b raise, b all-in, f time, b fold?"};
inline constexpr MessageSpec Checked{"chk", ToTable, "i seat, s name"};
inline constexpr MessageSpec Called{"cal", ToTable, "i seat, d stack, d amount, s name"};
inline constexpr MessageSpec Raised{"rai", ToTable, "i seat, d stack, d amount, s name"};
inline constexpr MessageSpec WentAllIn{"all", ToTable, "i seat, d amount, s name"};
inline constexpr MessageSpec Folded{"fol", ToTable, "i seat, s conId, s name"};
inline constexpr MessageSpec Arranged{"rea", ToTable, "i seat, s conId, s name"};
inline constexpr MessageSpec ArrangeTime{"cnt", ToTable, "[i seat, f time, s conId]"};
inline constexpr MessageSpec TimersStop{"stp", ToTable, ""};
inline constexpr MessageSpec Open{
    "opn", ToTable,
    "[i seat, i tile, i tile, i tile, i tile, i special, i pair value, i pair value, (s conId), (s name)]"};
inline constexpr MessageSpec Spread{"spr", ToTable, "i pot"};
inline constexpr MessageSpec Win{"win", ToTable, "i pot, i side pot, l amount, i seat, l stack, b returned"};
inline constexpr MessageSpec Split{"spl", ToTable, "[i pot, i side pot, d amount, i seat, d stack]"};
inline constexpr MessageSpec Cleared{"sta", ToTable, "[i seat]"};
inline constexpr MessageSpec Experience{
    "exp", ToTable, "[i seat, (s conId), d gained, (d total), (i level), (i id), (s name)]"};
inline constexpr MessageSpec Points{"poi", ToTable, "[i seat, i points]"};
// From older rooms.
inline constexpr MessageSpec OldPoints{"po", ToTable, "[i seat, i points]"};
inline constexpr MessageSpec DealerRemark{"dct", ToTable, "s name, s text"};

inline constexpr std::array All{
    &Check,  &Call,     &AllIn,     &Fold,    &Raise,      &Arrange,     &ChooseRule, &EchoTime,
    &Time,   &State,    &Avatars,   &Joined,  &Left,       &Kicked,      &RebuyOffer, &Rebought,
    &Rule,   &NewRound, &Blinds,    &Pot,     &Deal,       &Missed,      &Turn,       &Checked,
    &Called, &Raised,   &WentAllIn, &Folded,  &Arranged,   &ArrangeTime, &TimersStop, &Open,
    &Spread, &Win,      &Split,     &Cleared, &Experience, &Points,      &OldPoints,  &DealerRemark};

} // namespace protocol::qiuqiu
