#pragma once

// The messages that every table and its room exchange, whatever the game.

#include "protocol/MessageSpec.h"

namespace protocol::common {

// What the app sends.
// The buy-in popup of the tables without a board adds the player's names, which the room does not read.
inline constexpr MessageSpec Buy{"buy", ToRoom, "i seat, d amount, s name?, s last name"};
inline constexpr MessageSpec Rebuy{"reb", ToRoom, "i seat, b largest buy-in"};
inline constexpr MessageSpec Stand{"stnd", ToRoom, ""};
inline constexpr MessageSpec Say{"cht", ToRoom, "s text"};
inline constexpr MessageSpec SendEmoji{"emo", ToRoom, "i emoji"};
// The name, level and avatar are the sender's view of the other player; the room has its own record.
inline constexpr MessageSpec AskFriend{"fren", ToRoom,
                                       "i status, i seat, s conId, s name?, s level, i avatar"};
inline constexpr MessageSpec StartEvent{"even", ToRoom, "s name, i hours"};
inline constexpr MessageSpec Suspend{"suspend", ToRoom, "s conId, i days, b replace"};
inline constexpr MessageSpec Ping{"ping", ToRoom, ""};
inline constexpr MessageSpec AskMiniGame{"mcrd", ToRoom, ""};
inline constexpr MessageSpec PlayMiniGame{"ceme2", ToRoom, "d stake"};
inline constexpr MessageSpec AskStatistics{"room", ToRoom, ""};
inline constexpr MessageSpec AskState{"init", ToRoom, ""};

// What the room sends.
// The counts of special hands by seat are told only where a table shows them.
inline constexpr MessageSpec Statistics{"room", ToTable,
                                        "i players, i rounds, d highest pot, s doubles?, s bigs, s smalls, s "
                                        "twins, s sixes, s big 43s, s small 5s"};
inline constexpr MessageSpec AskAgain{"tim", ToTable, ""};
inline constexpr MessageSpec Presence{"usr", ToTable, "b online, i id, s name, s conId?, i avatar"};
inline constexpr MessageSpec RunningEvent{"evinit", ToTable, "(true), s name, s end"};
inline constexpr MessageSpec Achievements{
    "acv", ToTable, "[i seat, i id, s conId, s achievement, s title, d total experience]"};
inline constexpr MessageSpec Waiting{"wai", ToTable, ""};
inline constexpr MessageSpec NoChips{"ncp", ToTable, ""};
inline constexpr MessageSpec SeatTaken{"rej", ToTable, ""};
// True changes nothing.
inline constexpr MessageSpec WrongAmount{"tex", ToTable, "b allowed"};
inline constexpr MessageSpec Chat{"cht", ToTable, "s name, s text"};
inline constexpr MessageSpec Spam{"spm", ToTable, ""};
inline constexpr MessageSpec Emoji{"emo", ToTable, "i seat, i emoji"};
inline constexpr MessageSpec Friend{
    "fren", ToTable,
    "true, i status, s sender, s receiver, i sender's seat, i receiver's seat, s receiver's entry, "
    "s sender's entry; or true, i status, s sender, s receiver, s sender's name, (s receiver's name); "
    "or false, s reason, i code"};
inline constexpr MessageSpec Event{"even", ToTable, "true, s name, s end; or false, s reason"};
inline constexpr MessageSpec Suspended{"suspend", ToTable, "b done, s name, s end"};
inline constexpr MessageSpec Info{"info", ToTable, "s text"};
inline constexpr MessageSpec Pong{"ping", ToTable, ""};
inline constexpr MessageSpec ToLobby{"lob", ToTable, ""};
inline constexpr MessageSpec RoomFull{"ful", ToTable, ""};
inline constexpr MessageSpec SameAccount{"sam", ToTable, ""};
inline constexpr MessageSpec Drone{"drn", ToTable, "s text"};
inline constexpr MessageSpec AdminChat{"adminfo", ToTable, "s text?"};
inline constexpr MessageSpec MiniGameTiles{"mcrd", ToTable, "i tile, i tile, i tile, i tile"};
inline constexpr MessageSpec MiniGame{
    "ceme", ToTable,
    "true, i dealer's value, i player's value, d won, d balance before, d balance after, i dealer's tile?, "
    "i dealer's tile, i player's tile, i player's tile; or false, (i), s reason"};

inline constexpr std::array All{
    &Buy,           &Rebuy,    &Stand,        &Say,          &SendEmoji,     &AskFriend, &StartEvent,
    &Suspend,       &Ping,     &AskMiniGame,  &PlayMiniGame, &AskStatistics, &AskState,  &Statistics,
    &AskAgain,      &Presence, &RunningEvent, &Achievements, &Waiting,       &NoChips,   &SeatTaken,
    &WrongAmount,   &Chat,     &Spam,         &Emoji,        &Friend,        &Event,     &Suspended,
    &Info,          &Pong,     &ToLobby,      &RoomFull,     &SameAccount,   &Drone,     &AdminChat,
    &MiniGameTiles, &MiniGame};

} // namespace protocol::common
