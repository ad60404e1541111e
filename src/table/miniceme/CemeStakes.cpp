/*
 * Works out the pair of stakes on offer and moves betCount up or down as one is taken. Take
 * returns the amounts of the last ValidateBetValue, so that has to run before each Take.
 */
#include "table/miniceme/CemeStakes.h"

#include <algorithm>

namespace table {

bool CemeStakes::ValidateBetValue(double chips) {
    // Also keeps the division by limitMax below from dividing by zero.
    if (limitMax <= 0)
        return false;
    const int multiplier = betCount;
    const double larger = std::min(limitMax * multiplier, limitRoom);
    // Holds the count at what the room allows: with limitMax 100, limitRoom 250 and a count of 3,
    // the larger stake is 250 and the count drops to 2.
    if (larger >= limitRoom)
        betCount = static_cast<int>(limitRoom / limitMax);

    if (chips >= larger) {
        betMin = limitMin * multiplier;
        betMax = larger;
    } else if (chips >= limitMax || chips > limitMin) {
        betMin = limitMin;
        betMax = std::min(chips, limitMax);
    } else {
        return false;
    }
    return true;
}

double CemeStakes::Take(bool larger) {
    betCount = larger ? betCount + 1 : std::max(1, betCount - 1);
    return larger ? betMax : betMin;
}

} // namespace table
