#pragma once

// What the banker tables are shown of a round: the blinds and the first deal, the last tiles and the opening,
// each as one viewer may see it, and how long the opening takes to play out there.

#include "protocol/Message.h"
#include "service/games/BankerRound.h"
#include "service/tables/Seat.h"

namespace service {

struct BankerTable {
    const BankerRound& round;
    BankerGame game;
    // Those who were dealt in are shown while they keep their seats; a leaver's place is left out.
    const Seats& seats;
};

// `seconds` is the time that the seats have to bet.
protocol::Message BlindMessage(const BankerTable& view, int viewer, double seconds, Chips buyDealer);
// `seconds` is the time that the seats have to get ready.
protocol::Message LastTileMessage(const BankerTable& view, int viewer, double seconds);
// After the opening: each hand, what it won or lost, and the bank as each is paid, from `bankBefore` on.
protocol::Message OpenMessage(const BankerTable& view, Chips bankBefore);
// The opening, the banker's collection, the draws and the payouts, one after the other.
double OpeningSeconds(const BankerRound& round);

} // namespace service
