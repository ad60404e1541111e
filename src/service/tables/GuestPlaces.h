#pragma once

// The places of the members without a seat, at a table where they bet too. Each member is given a place the
// first time that it is asked for and keeps it until they leave the room, whether or not they sit down in
// between, or while the round still holds bets of theirs, until it ends. A guest brings chips from their
// account into the round with their first bet, and takes them home when it ends.

#include "service/tables/Seat.h"
#include "service/tables/TableReach.h"
#include "service/tables/TableTerms.h"

namespace service {

class GuestPlaces {
public:
    // The places from the first to the last of `range`.
    GuestPlaces(const TableReach& context, const Room& table, const TableTerms& terms,
                std::pair<int, int> range);

    // By place.
    const Seats& All() const { return places; }
    Seats& All() { return places; }
    bool Includes(int number) const { return number >= first && number <= last; }
    // The guest at that place, or null.
    Seat* At(int number);
    // The member's place, given now if they have none; null when every place is taken.
    Seat* For(const Member& member);
    // The member's place if they have one, or null.
    Seat* Of(const QString& connectId);
    const Seat* Of(const QString& connectId) const;
    int PlaceOf(const QString& connectId) const;

    // The guest's stake in a round that they enter now: what they can afford of the largest buy-in.
    Chips Stake(const Seat& guest) const;
    // Where a seat needs VIP time, so does a guest's bet, though anybody may watch. Brings the guest's VIP
    // time up to date for the round.
    bool MayBet(Seat& guest) const;
    // Moves the stake from the guest's account to the table, for the round that the guest has entered.
    void BringIn(Seat& guest, Chips stake);
    // After the round: each guest's chips go back to their account.
    void SendHome();
    void Remove(int number) { places.erase(number); }

private:
    const TableReach& context;
    const Room& table;
    const TableTerms& terms;
    const int first;
    const int last;
    Seats places;
};

} // namespace service
