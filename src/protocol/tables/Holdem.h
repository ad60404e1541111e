/*
 * Describes the table's traffic as compile-time constants, each giving a tag, a direction and the
 * fields in the order in which they travel. No code here sends or reads anything; the constants
 * only state the layouts. A tag alone does not identify a message, since "init" and "bet" are each
 * used in both directions with different fields, so a lookup needs the direction as well. The
 * array at the end gathers pointers to the constants for code that has to walk through them.
 */
#pragma once

// The messages of a Hold'em table and its room.

#include "protocol/MessageSpec.h"

namespace protocol::holdem {

// What the app sends. The action is 1 fold, 2 check, 3 call, 4 raise, 5 all-in; only a raise needs its
// amount, which is what goes on top of the call.
inline constexpr MessageSpec Bet{"bet", ToRoom, "i action, d raise?"};
inline constexpr MessageSpec AskState{"init", ToRoom, ""};

// What the room sends.
inline constexpr MessageSpec State{
    "init", ToTable,
    "i version, i dealer picture, i own id, d balance, s board, d pot, d pot, d pot, [i seat, i id, "
    "i avatar, s conId, s name, b VIP, i level, d stack, d bet, i cards]"};
// The leading boolean decides which layout follows, so it has to be read before anything else. A
// refusal here carries a text, whereas the one for standing up carries a number.
inline constexpr MessageSpec Seated{
    "sit", ToTable,
    "true, i place left, i seat, (i), s conId, s name, i avatar, i VIP, i level, d stack, d balance; "
    "or false, s reason"};
inline constexpr MessageSpec Stood{
    "stnd", ToTable, "true, i place taken, i seat, (i), s conId, (i), d balance; or false, i error"};
inline constexpr MessageSpec Left{"lef", ToTable, "i seat, i id, s conId"};
inline constexpr MessageSpec Entered{"entr", ToTable, "(i), (i), i id, s conId, s name, i avatar"};
inline constexpr MessageSpec Rebought{"buy", ToTable,
                                      "true, i seat, s conId, d stack, d balance; or false, s reason?"};
inline constexpr MessageSpec SeatTaken{"nosit", ToTable, ""};
inline constexpr MessageSpec NotVip{"novip", ToTable, ""};
inline constexpr MessageSpec TooFewChips{"nochip", ToTable, ""};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds"};
inline constexpr MessageSpec AskAgain{"tim", ToTable, ""};
inline constexpr MessageSpec RunningEvent{"evi", ToTable, "(true), s name, s end"};
inline constexpr MessageSpec Countdown{"cnt", ToTable, "true, i seconds, s caption?; or false, s text?"};
inline constexpr MessageSpec Closed{"cls", ToTable, ""};
inline constexpr MessageSpec Waiting{"wpl", ToTable, ""};
inline constexpr MessageSpec NewHand{"res", ToTable, "b new hand"};
// Each seat's cards: the receiver's own, and for everybody else two that are none of the deck.
inline constexpr MessageSpec Deal{"bac", ToTable, "(f), d blind, [i seat, i id, s conId, d stack, s cards]"};
// Shares its tag with the app's own bet but goes the other way. The two amounts come before the
// five flags, and the flags run check, call, raise, all-in, fold, which is not the numbering of
// the actions in the app's message.
inline constexpr MessageSpec Turn{
    "bet", ToTable,
    "i seat, (i), s conId, d stack, d to call, d smallest raise, b check, b call, "
    "b raise, b all-in, b fold, f time"};
inline constexpr MessageSpec Called{"cal", ToTable, "i seat, (i), s conId, d stack, d amount"};
inline constexpr MessageSpec Raised{"rai", ToTable, "i seat, (i), s conId, d stack, d amount"};
// Unlike a call or a raise, this has no stack before the amount, so a reader shared with those two
// would take the amount for the stack.
inline constexpr MessageSpec WentAllIn{"all", ToTable, "i seat, (i), s conId, d amount"};
inline constexpr MessageSpec Checked{"chk", ToTable, "i seat, (i), s conId"};
inline constexpr MessageSpec Folded{"fol", ToTable, "i seat, (i), s conId"};
inline constexpr MessageSpec Board{"crd", ToTable, "[i rank, i suit]"};
// The side pots of the betting round, then what the table's pot holds.
inline constexpr MessageSpec Pot{"rnd", ToTable, "i pot, [d amount]"};
inline constexpr MessageSpec Spread{"spr", ToTable, "i pot"};
inline constexpr MessageSpec Open{"opn", ToTable, "s board, [i seat, i id, s conId, s cards]"};
inline constexpr MessageSpec Win{"win", ToTable, "i pot, i side pot, d amount, i seat, d stack, b returned"};
// One record for each share, with the fields of a single win except for the closing flag.
inline constexpr MessageSpec Split{"spl", ToTable, "[i pot, i side pot, d amount, i seat, d stack]"};
inline constexpr MessageSpec Finish{"fin", ToTable, ""};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, s conId, d gained]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

// A message declared above but not entered here still compiles, so a new one has to be added by
// hand. The constants are inline, so the pointers are the same in every source file that includes
// this header.
inline constexpr std::array All{&Bet,      &AskState,     &State,      &Seated, &Stood,       &Left,
                                &Entered,  &Rebought,     &SeatTaken,  &NotVip, &TooFewChips, &RebuyOffer,
                                &AskAgain, &RunningEvent, &Countdown,  &Closed, &Waiting,     &NewHand,
                                &Deal,     &Turn,         &Called,     &Raised, &WentAllIn,   &Checked,
                                &Folded,   &Board,        &Pot,        &Spread, &Open,        &Win,
                                &Split,    &Finish,       &Experience, &Points};

} // namespace protocol::holdem
