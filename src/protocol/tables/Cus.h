/*
 * Declares the messages of one card game as compile-time specs and gathers them in All. Requests
 * and answers share tags: Play goes out as "bet" and Move comes back as "bet", so the direction
 * decides which spec applies. A round runs through the blinds, the hands, and turns answered by
 * moves, until the hands are opened and the win is settled. Nothing is taken from the common
 * messages, so the state request is declared here again.
 */
#pragma once

// The messages of a Cus table and its room. Cards travel as the text of CardUtilRm, as in "7,14~|1,3~|".

#include "protocol/MessageSpec.h"

namespace protocol::cus {

// What the app sends.
inline constexpr MessageSpec Play{"bet", ToRoom, "i move, s cards?"};
inline constexpr MessageSpec KeepPlaying{"play", ToRoom, ""};
inline constexpr MessageSpec AskState{"init", ToRoom, ""};

// What the room sends.
inline constexpr MessageSpec State{
    "init", ToTable,
    "i version, i dealer, i own id, d balance, s cards on the table, (d), [i seat, i id, i avatar, s conId, "
    "s name, b VIP, i level, d stack, d stake, i cards]"};
// The id comes before the seat, the reverse of the order in State's entries. Both are integers, so
// reading them the wrong way round would still fit their types.
inline constexpr MessageSpec Joined{
    "sit", ToTable,
    "true, i id, i seat, (i), s conId, s name, i avatar, i VIP, i level, d stack, "
    "d balance; or false, s reason"};
inline constexpr MessageSpec Bought{"buy", ToTable,
                                    "true, i seat, s conId, d stack, d balance; or false, s reason?"};
// The table id comes before the seat here.
inline constexpr MessageSpec Left{"lef", ToTable, "i id, i seat, s conId, d stack, d balance"};
// Another player's kick may stop after the conId.
inline constexpr MessageSpec Kicked{"kic", ToTable, "i seat, s conId, d stack?, d balance?"};
// A member comes in. The table reads the id, the name, the conId and the avatar.
inline constexpr MessageSpec Entered{"entr", ToTable, "(i), (i), i id, s conId, s name, i avatar"};
inline constexpr MessageSpec RebuyOffer{"reb", ToTable, "i seconds"};
// The event that runs as one comes in.
inline constexpr MessageSpec RunningEvent{"evi", ToTable, "(true), s name, s end"};
inline constexpr MessageSpec NotVip{"novip", ToTable, ""};
inline constexpr MessageSpec NotEnough{"nochip", ToTable, ""};
inline constexpr MessageSpec NoSeat{"nosit", ToTable, ""};
inline constexpr MessageSpec Standing{"stnd", ToTable, ""};
inline constexpr MessageSpec Playing{"play", ToTable, ""};
inline constexpr MessageSpec Closed{"cls", ToTable, ""};
inline constexpr MessageSpec WaitingForPlayers{"wpl", ToTable, ""};
inline constexpr MessageSpec NewRound{"res", ToTable, "b new round"};
inline constexpr MessageSpec Count{"cnt", ToTable, "true, i seconds, s caption?; or false, s text?"};
inline constexpr MessageSpec Blinds{"bac", ToTable, "(f), d blind, [i seat, i id, s conId, d stack]"};
inline constexpr MessageSpec Hand{"card", ToTable, "i seat, i id, s conId, s cards"};
inline constexpr MessageSpec Turn{
    "turn", ToTable, "f time, i seat, i id, s conId, b first round, b leads, s cards to beat, (s)"};
// Repeats the move and the optional cards of Play, with the player's seat, id and conId put in
// front.
inline constexpr MessageSpec Move{"bet", ToTable, "i seat, i id, s conId, i move, s cards?"};
inline constexpr MessageSpec Cleared{"tgt", ToTable, ""};
inline constexpr MessageSpec TimersOff{"stp", ToTable, ""};
inline constexpr MessageSpec Opened{
    "opn", ToTable,
    "i seat, i id, s conId, s twos, d stake for a card, d stake for a two, d winner's price of a two, "
    "[i seat, i id, s conId, s cards]"};
// One field follows the list, so the entries do not run to the end of the message. Five fields
// come first, then eight for each entry, then the gain: two entries make 5 + 16 + 1 = 22.
inline constexpr MessageSpec Won{
    "win", ToTable,
    "i seat, i id, s conId, d blind back, d stack, [i seat, i id, s conId, d carried, "
    "d stack, d winner's stack, (d paid), d loss], d gain"};
inline constexpr MessageSpec Finished{"fin", ToTable, ""};
// An entry has two fields here, without the conId that the Baccarat and banker tables put between
// them.
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, d experience]"};
inline constexpr MessageSpec Points{"pts", ToTable, "[i seat, i points]"};

// The array's size follows from this list, so a spec that is declared above but left out here
// still compiles and is merely absent from All.
inline constexpr std::array All{
    &Play,       &KeepPlaying, &AskState,          &State,     &Joined,    &Bought, &Left,
    &Kicked,     &Entered,     &RebuyOffer,        &NotVip,    &NotEnough, &NoSeat, &Standing,
    &Playing,    &Closed,      &WaitingForPlayers, &NewRound,  &Count,     &Blinds, &Hand,
    &Turn,       &Move,        &Cleared,           &TimersOff, &Opened,    &Won,    &Finished,
    &Experience, &Points,      &RunningEvent};

} // namespace protocol::cus
