#pragma once

// The two stakes that MiniCeme offers. Each larger stake taken raises the next offer by the room's bets, up
// to the room's largest buy-in; each smaller one lowers it again.

namespace table {

struct CemeStakes {
    // Works out `betMin` and `betMax`; false when the chips are too few to play.
    bool ValidateBetValue(double chips);
    // Returns the stake.
    double Take(bool larger);

    // The room's smallest bet, largest bet and largest buy-in.
    double limitMin = 0;
    double limitMax = 0;
    double limitRoom = 0;

    int betCount = 1;
    double betMin = 0;
    double betMax = 0;
};

} // namespace table
