/*
 * Holds the chips that payouts will show beside the chips told later, and decides which of the two
 * a seat or the own panel gets. Owe opens an entry and drops what was told of that place before,
 * Begin takes it off the list that Settle works through, and a told amount outlives both until
 * Clear or the next Owe.
 */
#include "games/table/PendingChips.h"

namespace games {

void PendingChips::Owe(int place, const QString& conId, double inHand) {
    unbegun.push_back({place, conId, inHand});
    owed.insert(place);
    told.erase(place);
    if (IsUser(conId)) {
        ownOwed = true;
        ownTold.reset();
    }
}

// Two records of one place with the same chips are alike: whichever begins, the other is left.
void PendingChips::Begin(int place, double inHand) {
    const auto found = std::ranges::find_if(unbegun, [place, inHand](const Owed& entry) {
        // The amounts are compared exactly, so Begin needs the very number given to Owe; with
        // another one the entry stays, and Settle would still show it.
        return entry.place == place && entry.inHand == inHand;
    });
    if (found != unbegun.end())
        unbegun.erase(found);
}

void PendingChips::Tell(int place, double inHand) {
    // After Owe gives place 3 an amount of 500 and Tell 700, Landing returns nothing and Home 700.
    // A place that is owed nothing ignores the call.
    if (owed.contains(place))
        told[place] = inHand;
}

void PendingChips::TellOwn(double inHand) {
    if (ownOwed)
        ownTold = inHand;
}

std::optional<double> PendingChips::Landing(int place, double inHand) const {
    if (told.contains(place))
        return std::nullopt;
    return inHand;
}

double PendingChips::Home(int place, double inHand) const {
    const auto found = told.find(place);
    return found != told.end() ? found->second : inHand;
}

std::optional<double> PendingChips::OwnLanding(double inHand) const {
    if (ownTold)
        return std::nullopt;
    return inHand;
}

void PendingChips::Landed(int place, Player& seat, const QString& winner) const {
    if (const auto found = told.find(place); found != told.end() && seat.Holds(winner))
        seat.SetInHand(found->second);
}

void PendingChips::Settle(SeatRing& seats, const std::function<void(double)>& onOwn,
                          const std::function<void(const Owed&)>& elsewhere) {
    // The list is emptied before the first callback runs, so a callback may owe or settle again
    // without disturbing this loop.
    for (const Owed& entry : std::exchange(unbegun, {})) {
        const bool untold = !told.contains(entry.place);
        if (untold && entry.conId.isEmpty())
            Call(elsewhere, entry);
        else if (untold && seats.IsSeat(entry.place) && seats.Seat(entry.place).Holds(entry.conId))
            seats.Seat(entry.place).SetInHand(entry.inHand);
        // The own panel is judged by ownTold alone: a Tell for the player's place holds back the
        // seat's update, but not this one.
        if (IsUser(entry.conId) && !ownTold)
            onOwn(entry.inHand);
    }
}

void PendingChips::Clear() {
    unbegun.clear();
    owed.clear();
    told.clear();
    ownOwed = false;
    ownTold.reset();
}

} // namespace games
