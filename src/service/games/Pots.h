#pragma once

// Turns the bets of one betting round into a main pot, side pots and a returned bet, and tells a seat what it
// may bet.

#include "service/games/Round.h"

namespace service {

struct Wager {
    int seat = 0;
    Chips amount = 0;
    bool live = true; // False once the seat has folded or left.
};

struct SidePot {
    Chips amount = 0;
    std::vector<int> contenders; // In the order of the wagers.
    bool returned = false;       // Nobody matched it, so it goes back to its one contender.

    bool operator==(const SidePot&) const = default;
};

// The main pot first. The amounts add up to those of the wagers.
std::vector<SidePot> SplitIntoPots(std::span<const Wager> wagers);

// What a seat may do on its turn in a betting round.
struct BetOptions {
    Chips toCall = 0;
    Chips minRaise = 0;
    bool canCheck = false;
    bool canCall = false;
    bool canRaise = false;
    bool canAllIn = false;
    bool canFold = false;
};

// A bet of any game. A raise is what is put in on top of the call.
struct BetAction {
    enum Kind { Check, Call, Raise, AllIn, Fold };

    Kind kind = Check;
    Chips raise = 0;
};

} // namespace service
