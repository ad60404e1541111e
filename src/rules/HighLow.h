#pragma once

// The rules of High-Low, shared by its table, its room and the table's keyboard harness: which options a tile
// offers, what each costs for a pot, what class a pair falls in, and how a stake on it is settled.

#include <array>
#include <vector>

namespace rules {

// The numbers travel in messages.
enum class EnumHighLowBet : int { betPass, betQiu, betHigh, betTwin, betFold, betSix, betLow, betZero };

inline constexpr int highLowBetCount = 8;

constexpr bool IsHighLowBet(int option) {
    return option >= 0 && option < highLowBetCount;
}

// Six pips on both tiles comes first, then doubles on both, then the pair's value.
EnumHighLowBet HighLowClassOf(int first, int second);

// In the order of the bet panel. Fold is never offered; twin only after a double, six only after a six-pip
// tile.
std::vector<EnumHighLowBet> HighLowOptions(int firstTile);

// The room pays whole chips; the harness keeps the remainder of the division and the fraction.
enum class StakeRounding { WholeChipsDown, KeepRemainder };

// What each option costs, by option number, for a pot: the blind for a pass, a share of the pot for a
// prediction, nothing for a fold.
std::array<double, highLowBetCount> HighLowOptionValues(double pot, double blind, StakeRounding rounding);

enum class HighLowOutcome {
    Win,         // Paid as much again from the pot.
    Lose,        // All of the stake to the pot.
    LoseInsured, // Only HighLowInsuredLoss of it.
    None,        // A fold: nothing moves.
};

HighLowOutcome HighLowSettle(EnumHighLowBet option, int first, int second);

// Half of an insured stake, rounded to even, which the pot takes; the rest goes back to the player.
double HighLowInsuredLoss(double stake);

} // namespace rules
