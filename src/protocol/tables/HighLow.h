/*
 * Declares the messages of one betting game as compile-time specs and lists them in All. Each of
 * the three requests shares its tag with an answer: Choose with Chosen, CashOut with CashedOut and
 * AskState with State, so a lookup needs the direction too. Blinds, Passed and Opened each give
 * the pot both before and after, which lets a reader follow it from one message to the next. What
 * is left at the end goes out through Split or HouseTakes.
 */
#pragma once

// The messages of a High-Low table and its room.

#include "protocol/MessageSpec.h"

namespace protocol::highlow {

// What the app sends.
inline constexpr MessageSpec Choose{"bet", ToRoom, "i option"};
inline constexpr MessageSpec CashOut{"cash", ToRoom, "d amount"};
inline constexpr MessageSpec AskState{"init", ToRoom, ""};

// What the room sends.
inline constexpr MessageSpec State{
    "init", ToTable,
    "i version, i own id, d balance, d pot, [i place, i id, i avatar, s conId, "
    "s name, b VIP, i level, d stack, d stake]"};
inline constexpr MessageSpec Entered{"entr", ToTable,
                                     "i place left, i place, i id, s conId, s name, i avatar, (i), (i)"};
inline constexpr MessageSpec Left{"left", ToTable, "i place, i id, s conId"};
inline constexpr MessageSpec Sat{
    "sit", ToTable,
    "true, i place left, i seat, i id, s conId, s name, i avatar, i VIP, i level, "
    "d stack, d balance; or false, s reason"};
inline constexpr MessageSpec Stood{"stnd", ToTable,
                                   "true, i place taken, i seat, i id, s conId, i avatar, s name, d balance; "
                                   "or false, i error*?"};
inline constexpr MessageSpec NoSeat{"nosit", ToTable, ""};
inline constexpr MessageSpec NotVip{"novip", ToTable, ""};
inline constexpr MessageSpec NoChips{"nochip", ToTable, ""};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds"};
inline constexpr MessageSpec Rebought{"buy", ToTable,
                                      "true, i seat, s conId, d stack, d balance; or false, s reason?"};
// A refusal names no seat: the stack comes straight after the flag, where an accepted cash-out has
// the seat and conId first.
inline constexpr MessageSpec CashedOut{"cash", ToTable,
                                       "true, i seat, s conId, d stack, d amount, d balance; "
                                       "or false, d stack, b in a game?, (d?)"};
inline constexpr MessageSpec Closed{"cls", ToTable, ""};
// The common messages also have a Waiting and a NoChips, but under the tags "wai" and "ncp". The
// names here are not interchangeable with those.
inline constexpr MessageSpec Waiting{"wpl", ToTable, ""};
inline constexpr MessageSpec Reset{"res", ToTable, "b game over?"};
inline constexpr MessageSpec Countdown{"cnt", ToTable, "true, i seconds, s caption?; or false, s text?"};
inline constexpr MessageSpec Shuffle{"rnd", ToTable, ""};
// The list stands between the two pot amounts, so the last field belongs to no entry. With two
// players the message has 1 + 2 × 5 + 1 = 12 fields.
inline constexpr MessageSpec Blinds{"bli", ToTable,
                                    "d pot before, [i seat, i id, s conId, d stack, d blind], d pot after"};
inline constexpr MessageSpec Turn{"turn", ToTable,
                                  "i seat, i id, s conId, d stack, f time, i tile, i pips, s options, "
                                  "s stakes"};
inline constexpr MessageSpec Chosen{"bet", ToTable,
                                    "i seat, i id, s conId, d stack, i option, d value, d stake, b all-in"};
// The stake comes before the stack here, while Turn and Chosen put the stack straight after the
// conId. Both are amounts, so a mix-up would still fit the types.
inline constexpr MessageSpec Passed{"pas", ToTable,
                                    "i seat, i id, s conId, d stake, d stack, d pot before, d pot after, "
                                    "i next seat"};
inline constexpr MessageSpec Folded{"fld", ToTable, "i seat, i id, s conId"};
// Settles one player per message, with no list. The option, value and stake repeat those of
// Chosen, and the stack and the pot each come as a pair of before and after.
inline constexpr MessageSpec Opened{
    "opn", ToTable,
    "i seat, i id, s conId, i option, d value, d stake, d stack before, "
    "d stack after, d amount, d pot before, d pot after, b won, b exterminator, "
    "b insurance, i tile, i tile, i pair value"};
// Has the same two forms as Countdown, under a tag of its own, so the two waits can be told apart.
inline constexpr MessageSpec SplitSoon{"wsp", ToTable, "true, i seconds, s caption?; or false, s text?"};
inline constexpr MessageSpec Split{"spl", ToTable,
                                   "i seat, i id, s conId, d stack, d share, (d house's share)"};
// Carries the pot, whereas "fin" is an empty message at the Cus and banker tables.
inline constexpr MessageSpec HouseTakes{"fin", ToTable, "d pot"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, (s conId), d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

// Holds addresses, not copies. As the specs are inline, each has one address throughout the
// program, so an entry can be compared with the address of a named spec.
inline constexpr std::array All{&Choose,   &CashOut,   &AskState, &State,      &Entered,    &Left,
                                &Sat,      &Stood,     &NoSeat,   &NotVip,     &NoChips,    &RebuyOffer,
                                &Rebought, &CashedOut, &Closed,   &Waiting,    &Reset,      &Countdown,
                                &Shuffle,  &Blinds,    &Turn,     &Chosen,     &Passed,     &Folded,
                                &Opened,   &SplitSoon, &Split,    &HouseTakes, &Experience, &Points};

} // namespace protocol::highlow
