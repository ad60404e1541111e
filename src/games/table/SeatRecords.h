#pragma once

// A table's seat messages as plain records, read by the names that each game's declarations give their
// values: "seat", "conId", "name", "stack", "VIP", "level", "avatar", "in the round" for a seat; "balance",
// "offer a buy-in" for a departure; "amount", "stack before", "stack after" for a rebuy. A value that a game
// does not send keeps its default.
//
// At the tables where those who watch have places too, the same names serve the place messages, with
// "place" for a member's place (a seat or a guest's), "place left" for where one who sits or moves came
// from and "place taken" for where one who stands goes. An answer to the player ("true, ...; or false,
// ...") names its refusal's "reason" text or "error" code, and may tell the "stack" still in hand.

#include "games/table/SeatRing.h"
#include "protocol/Fields.h"
#include "table/objects/chips/ChipVipDrawer.h"

namespace games {

struct SeatRecord {
    int sit = 0;
    Occupant occupant;
    // Takes part in the running round.
    bool hasTurn = false;
    // The room's number for the member, "id".
    int tableId = 0;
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

// From a place, or from none (0), to a seat.
struct Seating {
    int placeLeft = 0;
    SeatRecord seat;
    // The player's balance after the buy-in; 0 when the room does not tell.
    double balance = 0;
};

// From a seat to a guest's place, or to none (0).
struct Standing {
    Departure departure;
    // A guest's place, or 0.
    int placeTaken = 0;
    // The number as the room gives it, which becomes the player's own place when they are the one who stands.
    int placeNamed = 0;
    int avatar = 0;
};

// A member who comes into the room at a place, or moves there from another.
struct Entering {
    int placeLeft = 0;
    SeatRecord member;
};

// The answer to a top-up or a cash-out.
struct SeatChips {
    int sit = 0;
    QString connectId;
    double inHand = 0;
    double amount = 0;
    double balance = 0;
};

// An answer's refusal: the room's text, its error code, and what it counts in hand, each where it tells.
struct Refusal {
    QString reason;
    // None where the refusal's code is left off or cannot be read.
    std::optional<int> error;
    std::optional<double> inHand;
    QString connectId;
    // False where the room says that its refusal needs no word.
    bool shown = true;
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
    SeatRecord ReadSeat(const SeatRing& seats, const Message& message) const;
    // One record of a state's repeating group.
    SeatRecord ReadSeat(const SeatRing& seats, const Fields& record) const;
    // The seat records of the repeating group.
    std::vector<SeatRecord> ReadSeats(const SeatRing& seats, const Message& message) const;
    Departure ReadDeparture(const Message& message) const;
    Rebuy ReadRebuy(const SeatRing& seats, const Message& message) const;

    // The place messages. A place must be one that the table has, or none where the name allows it.
    bool IsRefusal(const Message& message) const;
    Refusal ReadRefusal(const Message& message) const;
    Seating ReadSeating(const SeatRing& seats, const Message& message) const;
    Standing ReadStanding(const SeatRing& seats, const Message& message) const;
    Entering ReadEntering(const SeatRing& seats, const Message& message) const;
    // A member who leaves the room, from a seat, a guest's place or none.
    Departure ReadLeaving(const SeatRing& seats, const Message& message) const;
    SeatChips ReadChips(const SeatRing& seats, const Message& message) const;
    // The members of a table state, seated or not.
    std::vector<SeatRecord> ReadMembers(const SeatRing& seats, const Message& message) const;

private:
    Occupant ReadOccupant(const Fields& fields) const;
    double Number(const Fields& fields, std::string_view name) const;

    const protocol::MessageSpec& spec;
    // The name under which the game tells what the seat holds, and where a member is.
    std::string_view inHand = "stack";
    std::string_view whereabouts = "seat";
    // An answer to the player alone, with a "done" of its own, rather than "true, ...; or false, ...".
    bool ownAnswer = false;
    bool isAnswer = false;
    bool vipIsBool = false;
};

} // namespace games
