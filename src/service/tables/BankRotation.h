#pragma once

// Who holds the bank at a table where a seat banks for the others: the seated players who ask for it take it
// in turn, and the house holds it when nobody does.

#include "service/tables/Seat.h"

#include <functional>

namespace service {

class BankRotation {
public:
    // The place of the next round's banker. Seated players who ask for the bank, are `eligible` and are not
    // about to stand up take it in turn, in seat order, a round each, while at least two players are seated;
    // otherwise the house banks.
    int Choose(const Seats& seats, const std::function<bool(const Seat&)>& eligible);

private:
    int lastBanker = HousePlace;
};

} // namespace service
