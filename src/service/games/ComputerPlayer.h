#pragma once

// What every computer player has: a personality, and the judgement of odds and bets that several games share.
// Each game declares its own `Decide` beside its round, which decides from one seat's view and nothing else.

#include "core/Random.h"
#include "rules/RMCard.h"
#include "service/games/Pots.h"

#include <span>

#include <string_view>

namespace service {

// Each trait lies between 0 and 1.
struct Personality {
    double looseness = 0.5;  // Stays in with weaker hands.
    double aggression = 0.5; // Raises rather than calls; in Gaple, plays to make the next seat pass.
    double mischief = 0.5;   // Bluffs, and makes the odd careless move.
    double haste = 0.5;

    // The same for an id every time, so that people can get to know a computer player.
    static Personality Of(std::string_view id);

    double ThinkingSeconds(core::Random& random) const;
};

// What a seat knows of the betting when its turn comes.
struct BetSituation {
    Chips stack = 0;
    Chips bet = 0;
    Chips pot = 0; // With the bets that are still in front of the seats.
    BetOptions options;
};

// For a hand that beats one random hand with the chance `strength`. The kinds are those of every game's bets.
BetAction ChooseBet(const BetSituation& situation, double strength, const Personality& personality,
                    core::Random& random);

// The chance that two hole cards with the board beat that many random hands, played out `trials` times.
double HoldemWinChance(const rules::Cards& hole, const rules::Cards& board, int opponents, int trials,
                       core::Random& random);

// The chance that three or four tiles, at their best, beat that many random hands.
double QiuQiuWinChance(std::span<const int> tiles, int opponents);

} // namespace service
