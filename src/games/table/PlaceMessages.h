#pragma once

// The seat messages of the tables at which everyone in the room has a place and bets against the house
// (Baccarat, Bandar Dadu), as plain records. Seats come first, from 1, then the places of those who watch;
// the house's place 0 holds nobody. Each reader throws MalformedMessage for a value that is missing or of
// another type, and for a place or amount out of range.

#include "games/table/Games.h"
#include "table/objects/seats/Player.h"

namespace games {

struct PlaceRecord {
    int place = 0;
    int tableId = 0;
    Occupant occupant;
};

// From a place, or from none (0), to a seat.
struct PlaceSeating {
    int placeLeft = 0;
    PlaceRecord seat;
    double chipsAfter = 0;
};

// From a seat back to the player's place, or to none (0).
struct PlaceStanding {
    int seatLeft = 0;
    PlaceRecord place;
    double chipsAfter = 0;
};

struct PlaceLeaving {
    int place = 0;
    QString conId;
};

struct PlaceRebuy {
    int seat = 0;
    QString conId;
    double inHand = 0;
};

class PlaceMessages {
public:
    constexpr PlaceMessages(int seats, int lastPlace) : seats(seats), lastPlace(lastPlace) {}

    constexpr bool IsSeat(int place) const { return place >= 1 && place <= seats; }
    constexpr int LastPlace() const { return lastPlace; }

    // The records of a table state, of eight values each from `first` on.
    std::vector<PlaceRecord> ReadState(const Message& m, int first) const;
    PlaceRecord ReadEntered(const Message& m) const;
    PlaceLeaving ReadLeft(const Message& m) const;
    // Empty for a refusal, whose reason is at 1.
    std::optional<PlaceSeating> ReadSat(const Message& m) const;
    // Empty for a refusal, whose error code is at 1.
    std::optional<PlaceStanding> ReadStood(const Message& m) const;
    PlaceRebuy ReadRebought(const Message& m) const;

private:
    int Place(const Message& m, int index) const;
    int PlaceOrNone(const Message& m, int index) const;
    int Seat(const Message& m, int index) const;

    int seats;
    int lastPlace;
};

} // namespace games
