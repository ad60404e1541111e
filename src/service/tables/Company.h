#pragma once

// The computer players who keep people company at a table: how many it wants, who comes, and what they
// bring.

#include "service/tables/Seat.h"
#include "service/tables/TableReach.h"
#include "service/tables/TableTerms.h"

namespace service {

class Company {
public:
    Company(const TableReach& context, const TableStyle& style, const TableTerms& terms);

    // Those who are seated.
    static int Count(const Seats& seats);
    // With these seats taken and `members` in the room: enough for the style's company, and a free seat while
    // anybody is watching.
    int Wanted(const Seats& seats, int members) const;
    // The next to sit down: none of those seated, and no namesake of a member, since the dealer calls players
    // by name.
    Identity Pick(const Seats& seats, const std::vector<Member*>& members) const;
    // Chooses a computer player's buy-in, and sees to it that the account covers it.
    Chips Fund(const QString& player) const;

private:
    const TableReach& context;
    const TableStyle& style;
    const TableTerms& terms;
};

} // namespace service
