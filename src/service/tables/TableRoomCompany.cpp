// The computer players who keep people company at a table.

#include "service/tables/TableRoom.h"

namespace service {

// Computer players come and go so that the table has its company, and a free seat while anybody is watching.
void TableRoom::ArrangeCompany() {
    const int wanted = company.Wanted(seats, int(Members().size()));
    for (auto number = style.seats.rbegin(); number != style.seats.rend() && Company::Count(seats) > wanted;
         ++number)
        if (seats.contains(*number) && seats.at(*number).computer && !seats.at(*number).inRound)
            StandUp(seats.at(*number));

    while (Company::Count(seats) < wanted) {
        const Identity computer = company.Pick(seats, Members());
        SitDown(FreeSeat(), computer, NextMemberId(), company.Fund(computer.connectId));
    }
}

} // namespace service
