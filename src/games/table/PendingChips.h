#pragma once

// What the payouts on their way will show of the chips in hand, per place and on the player's own panel, and
// whether a later message has told those chips since.
//
// A payout's record gives each winner's chips in hand once paid, and its flight shows them as its chips land;
// a reset, or the next payout, settles at once what it had not begun to pay. That stays the way: but the room
// counted the record before anything that it tells later, and a top-up answered meanwhile would be
// overwritten by the landing, or by the settling. So only a message that tells a place's chips since (a
// top-up's or a cash-out's answer, a table state) wins over a payout still on its way, and a payout read
// after it wins over it in turn.

#include "games/table/SeatRing.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace games {

class PendingChips {
public:
    // What a payout owes a place: its winner, and the chips in hand that its record gives. A place owed to no
    // winner is a house's or a bank's.
    struct Owed {
        int place = 0;
        QString conId;
        double inHand = 0;
    };

    // A payout's record is read: it is newer than whatever was told of the place before, and until its
    // payout begins a reset settles it.
    void Owe(int place, const QString& conId, double inHand);
    // The record's payout has begun to reach its place: from now on its landing shows the chips, and no
    // settling shows them before they arrive.
    void Begin(int place, double inHand);
    // A message has told the chips of a place that a payout is owed to, or those of the own panel.
    void Tell(int place, double inHand);
    void TellOwn(double inHand);

    // What a landing shows: the record's chips, or nothing where a later message told them.
    std::optional<double> Landing(int place, double inHand) const;
    std::optional<double> OwnLanding(double inHand) const;
    // The chips a place shows once its payout is home: the record's, or what a later message told.
    double Home(int place, double inHand) const;
    // A seat shows the record's chips as the last chip lands on it; a told amount then stands over them,
    // while the seat still holds the winner.
    void Landed(int place, Player& seat, const QString& winner) const;
    // The records whose payouts have not begun, cut short by a reset or by the next payout, in the records'
    // order and each unless its place was told since: a seat shows its record's chips while it still holds
    // the winner, `elsewhere` is given the records owed to no winner, and `onOwn` the own panel's chips
    // unless they were told.
    void Settle(SeatRing& seats, const std::function<void(double)>& onOwn,
                const std::function<void(const Owed&)>& elsewhere = {});
    // The round is over: nothing is owed, and nothing told.
    void Clear();

private:
    std::vector<Owed> unbegun;
    // The places that a payout was owed to since the round began, and what was told of them since.
    std::set<int> owed;
    std::map<int, double> told;
    bool ownOwed = false;
    std::optional<double> ownTold;
};

} // namespace games
