#pragma once

// What several harnesses' keys do alike over any table: the event banner, test lines in the chat and rows
// in its online list.

#include "games/table/BetController.h"
#include "games/table/SeatRing.h"
#include "games/table/TableController.h"
#include "table/objects/betting/PanelBet.h"

#include <span>

namespace devtools {

// What the panel keys offer a turn: every button, with 100,000 in hand, 10,000 to call and 5,000 more to
// raise, and ten seconds.
inline constexpr table::BetOffer PanelOffer{.inHand = 100'000,
                                            .callValue = 10'000,
                                            .minRaise = 5'000,
                                            .canCheck = true,
                                            .canCall = true,
                                            .canRaise = true,
                                            .canFold = true,
                                            .canAllIn = true,
                                            .milliseconds = 10'000};

// The E key of the tables with watchers: an emoji over a place drawn from those of the largest room, at the
// place itself rather than over a player; a place that the table lacks shows nothing.
void ShowRandomPlaceEmoji(games::SeatRing& seats);

// The U key of the ring tables: shows the bet panel's state `step` (shown, betting, ready, toggles, hidden)
// and answers the next one.
int NextPanelStep(games::BetController& panel, int step);
// The E and Q keys: a random gain of experience (1 to 5 "XP") or of points (1 to 9,999 "PTS") over each seat.
void ShowRandomXp(games::SeatRing& seats, std::span<const int> sits);
void ShowRandomPoints(games::SeatRing& seats, std::span<const int> sits);
// "DOUBLE EXP", ending an hour from now.
void ShowDoubleExp(games::TableController& table);
// "Username" and "test message" followed by the number.
void AddTestChat(int number);
// Adds the row of a table id drawn from 1 to 7 to the chat's online list, or takes it away when it is there.
void ToggleOnlineRow();

} // namespace devtools
