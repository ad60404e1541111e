#pragma once

// What the QiuQiu table is shown of a round: the pots, the tiles as one viewer may see them, whose turn it
// is, and the hands at the opening. Those who were dealt in are shown while they keep their seats.

#include "protocol/Message.h"
#include "service/games/QiuQiuRound.h"
#include "service/tables/Seat.h"

namespace service {

protocol::Message PotMessage(const QiuQiuRound& round, int pot);
// The tiles from `firstTile` on, face down but for the viewer's own.
protocol::Message DealMessage(const QiuQiuRound& round, const Seats& seats, int firstTile, int viewer);
// One seat's turn to bet, or the time that all have to arrange their hands: `seconds` in either case.
protocol::Message TurnMessage(const QiuQiuRound& round, const Seats& seats, double seconds);
protocol::Message OpenMessage(const QiuQiuRound& round, const Seats& seats);

} // namespace service
