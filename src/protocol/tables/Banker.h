/*
 * Declares, as compile-time specs, what two related games exchange with their rooms, and sorts
 * them into one shared list and one list for each game. Each request in Shared has an answer under
 * the same tag in the other direction, as AskBank and Bank have "dealer", so a tag must be looked
 * up together with its direction. A round's tiles go out in two steps, the blinds and then the
 * last tiles, before the open message settles the stakes against the banker.
 */
#pragma once

// The messages of the banker tables, Bandar QiuQiu and Bandar Ceme, and their rooms. Place 0 is the house,
// 1 to 7 are seats (six at Bandar QiuQiu), and those who watch stand at places from 8 on. Where the games
// differ, each has a declaration of its own; Bandar QiuQiu's deals differ again in VIP rooms.

#include "protocol/MessageSpec.h"

namespace protocol::banker {

// What the app sends.
inline constexpr MessageSpec AskState{"init", ToRoom, ""};
inline constexpr MessageSpec PlaceBet{"bet", ToRoom, "i choice"};
// This and ReadyCeme share a tag and a direction but not their fields: four tiles here, none
// there. A lookup must therefore know the game first.
inline constexpr MessageSpec ReadyQiu{"bopn", ToRoom, "i tile, i tile, i tile, i tile"};
inline constexpr MessageSpec ReadyCeme{"bopn", ToRoom, ""};
// The panel asks with none; the dealer buy-in asks with the chips that it adds; false gives the bank up.
inline constexpr MessageSpec AskBank{"dealer", ToRoom, "true, i none; or true, d chips added; or false"};
// Positions of AskBank's forms, counted from 0 in the order its text gives them: "true, i none" is
// 0, "true, d chips added" is 1 and "false" is 2. Reordering those forms means changing these
// numbers too. The leading flag cannot replace them, as the first two forms both start with true.
inline constexpr int AskBankAdding = 1, AskBankNo = 2;
inline constexpr MessageSpec CashOut{"cash", ToRoom, "d amount"};
inline constexpr MessageSpec SlowReveal{"pirit", ToRoom, "b on"};
inline constexpr MessageSpec KeepPlaying{"play", ToRoom, ""};

// What the room sends.
inline constexpr MessageSpec State{
    "init", ToTable,
    "i version, i own id, d balance, i banker, [i place, i id, i avatar, s conId, "
    "s name, b VIP, i level, d stack, (b computer), d bet]"};
inline constexpr MessageSpec Entered{"entr", ToTable,
                                     "i place left, i place, i id, s conId, s name, i avatar, (i), (i)"};
inline constexpr MessageSpec Left{"left", ToTable, "i place, i id, s conId, d buy dealer"};
inline constexpr MessageSpec Sat{
    "sit", ToTable,
    "true, i place left, i seat, (i), s conId, s name, i avatar, i VIP, i level, "
    "d stack, d balance, d buy dealer; or false, s reason"};
// A refusal carries a number here, whereas Sat's carries a text.
inline constexpr MessageSpec Stood{
    "stnd", ToTable,
    "true, i place taken, i seat, i id, s conId, i avatar, d balance, d buy dealer; "
    "or false, i error"};
inline constexpr MessageSpec Bought{"buy", ToTable,
                                    "true, i seat, s conId, d stack, d balance; or false, s reason?"};
// The table reads only the seconds.
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds, i seat?"};
inline constexpr MessageSpec NotVip{"novip", ToTable, ""};
inline constexpr MessageSpec NotEnough{"nochip", ToTable, ""};
// The seat is taken. This room refuses with "sit" false instead.
inline constexpr MessageSpec NoSeat{"nosit", ToTable, ""};
// Two flags lead the forms that start with true: only "true, true" goes on to a stack, a seat and
// a balance, and "true, false" ends there. After a leading false the second flag has another
// meaning and a reason follows.
inline constexpr MessageSpec Bank{"dealer", ToTable,
                                  "true, true, d stack, i seat, d balance; or true, false; or false, b asks, "
                                  "s reason"};
inline constexpr MessageSpec CashedOut{
    "cash", ToTable,
    "true, i seat, s conId, d stack, d amount, d balance; or false, d stack, "
    "i error*?"};
inline constexpr MessageSpec RevealSet{"pirit", ToTable, "(b accepted), b on"};
inline constexpr MessageSpec Playing{"play", ToTable, "b seated"};
inline constexpr MessageSpec Countdown{"cnt", ToTable, "true, i seconds, s caption?; or false, s text?"};
inline constexpr MessageSpec NewRound{"res", ToTable, "b new round"};
inline constexpr MessageSpec Closed{"cls", ToTable, ""};
inline constexpr MessageSpec Finished{"fin", ToTable, ""};
// The two forms agree in their first ten fields and differ only in the tiles of an entry, three or
// two. With one player that makes 10 + 9 = 19 fields against 10 + 8 = 18.
inline constexpr MessageSpec BlindQiu{
    "bcb", ToTable,
    "i banker, i banker's id, s banker's conId, f time, d blind, d bet, d bet, d bet, d bet, d buy dealer, "
    "[i seat, i id, s conId, d stack, d blind paid, b all-in, i tile, i tile, i tile]; "
    "or i banker, i banker's id, s banker's conId, f time, d blind, d bet, d bet, d bet, d bet, d buy "
    "dealer, "
    "[i seat, i id, s conId, d stack, d blind paid, b all-in, i tile, i tile]"};
inline constexpr MessageSpec BlindCeme{
    "bcb", ToTable,
    "i banker, i banker's id, s banker's conId, f time, d blind, d bet, d bet, d bet, d bet, d buy dealer, "
    "[i seat, i id, s conId, d stack, d blind paid, b all-in, i tile]"};
inline constexpr MessageSpec Bet{
    "bet", ToTable,
    "true, i seat, i id, s conId, d stack, d amount, d stake, b all-in, b check; "
    "or false, d stack"};
// Completes what BlindQiu began: three tiles and one more, or two and two more, make the four that
// ReadyQiu and OpenQiu carry.
inline constexpr MessageSpec LastTileQiu{"crd", ToTable,
                                         "f time, [i seat, i id, s conId, i tile]; "
                                         "or f time, [i seat, i id, s conId, i tile, i tile]"};
// BlindCeme deals one tile and OpenCeme shows two, so the two tiles here are the whole hand and
// not two further ones. The banker's pair stands ahead of the list, with a reveal flag of its own.
inline constexpr MessageSpec LastTileCeme{
    "crd", ToTable,
    "f time, i banker, i banker's id, s banker's conId, b banker reveals, "
    "i tile, i tile, [i seat, i id, s conId, b reveals, i tile, i tile]"};
inline constexpr MessageSpec Ready{"rea", ToTable, "i seat, i id, s conId"};
inline constexpr MessageSpec OpenQiu{
    "opn", ToTable,
    "i banker, i banker's id, s banker's conId, d banker before, d banker after, d won, d paid, "
    "[i seat, i id, s conId, i tile, i tile, i tile, i tile, i pair, i pair, i value, i special, b draw, "
    "i multiple, d stake, d won, d returned, d stack, d banker's stack]"};
inline constexpr MessageSpec OpenCeme{
    "opn", ToTable,
    "i banker, i banker's id, s banker's conId, d banker before, d banker after, d won, d paid, "
    "[i seat, i id, s conId, i tile, i tile, i value, b six, b twin, i multiple, d stake, d won, d returned, "
    "d stack, d banker's stack]"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, (s conId), d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

// Both games' messages but those in which they differ.
inline constexpr std::array Shared{&AskState,   &PlaceBet, &AskBank,    &CashOut,  &SlowReveal, &KeepPlaying,
                                   &State,      &Entered,  &Left,       &Sat,      &Stood,      &Bought,
                                   &RebuyOffer, &NotVip,   &NotEnough,  &NoSeat,   &Bank,       &CashedOut,
                                   &RevealSet,  &Playing,  &Countdown,  &NewRound, &Closed,     &Finished,
                                   &Bet,        &Ready,    &Experience, &Points};
// Each tag here, "bopn", "bcb", "crd" and "opn", is also in CemeOnly with the same direction. A
// game's full set is Shared with one of the two lists, 28 + 4 = 32 specs; with both, a tag and
// direction would no longer pick out one spec.
inline constexpr std::array QiuOnly{&ReadyQiu, &BlindQiu, &LastTileQiu, &OpenQiu};
inline constexpr std::array CemeOnly{&ReadyCeme, &BlindCeme, &LastTileCeme, &OpenCeme};

} // namespace protocol::banker
