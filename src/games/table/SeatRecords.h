#pragma once

// A table's seat messages as plain records, read by the names that each game's declarations give their
// values: "seat", "conId", "name", "stack", "VIP", "level", "avatar", "in the round" for a seat; "balance",
// "offer a buy-in" for a departure; "amount", "stack before", "stack after" for a rebuy. A value that a game
// does not send keeps its default.

#include "games/table/SeatRing.h"
#include "protocol/MessageSpec.h"
#include "table/objects/chips/ChipVipDrawer.h"

namespace games {

struct SeatRecord {
    int sit = 0;
    Occupant occupant;
    // Takes part in the running round.
    bool hasTurn = false;
};

// A player who left a seat, or was sent from it. The place may be any number, which only the player's own
// part of the departure then follows.
struct Departure {
    int sit = 0;
    QString connectId;
    QString name;
    // What the seat held.
    double inHand = 0;
    // The player's balance; 0 when the room does not tell.
    double balance = 0;
    bool offerBuyIn = false;
};

struct Rebuy {
    int sit = 0;
    QString connectId;
    QString name;
    double amount = 0;
    double inHandBefore = 0;
    double inHand = 0;
    // The player's balance; 0 when the room does not tell.
    double balance = 0;
};

// Where a declaration keeps each named value: in its head, or in each record of its repeating group.
class SeatFields {
public:
    explicit SeatFields(const protocol::MessageSpec& spec);

    // The seat must be one that takes players.
    SeatRecord ReadSeat(const SeatRing& seats, const Message& message, int at = 0) const;
    Departure ReadDeparture(const Message& message) const;
    Rebuy ReadRebuy(const SeatRing& seats, const Message& message) const;
    // The seat records of the repeating group.
    std::vector<SeatRecord> ReadSeats(const SeatRing& seats, const Message& message) const;

private:
    const protocol::MessageSpec& spec;
    int sit, connectId, name, inHand, vip, level, avatar, hasTurn, balance, offerBuyIn, amount, inHandBefore;
    bool vipIsBool = false;
    // Where the records begin, and how long each is.
    int head = 0, record = 0;
};

} // namespace games
