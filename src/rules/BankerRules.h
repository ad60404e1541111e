#pragma once

// How a hand fares against the banker at Bandar QiuQiu and Bandar Ceme, and how a banker with a limited
// stack pays its winners. The multiples are passed in where a table and a practice board pay differently.

#include "rules/QiuHand.h"

#include <cstdint>
#include <vector>

namespace rules {

// What a player gets back for each chip of the stake: nothing, the stake, or the stake and a multiple of it.
struct BankerResult {
    enum Outcome { Lose, Draw, Win };

    Outcome outcome = Lose;
    // The multiple of the stake that a winner is paid on top of it; 0 otherwise.
    int multiple = 0;

    bool operator==(const BankerResult&) const = default;
};

// Both hands as split, the higher pair first or not. A special wins twice unless the banker's is as good.
BankerResult BQiuResult(const QiuHand& player, const QiuHand& banker);

// A Bandar Ceme hand: two tiles worth their pips modulo 10, or a six pair or a twin above them all.
enum class CemeRank { Plain, Twin, Six };

struct CemeHand {
    CemeRank rank = CemeRank::Plain;
    int value = 0;

    bool operator==(const CemeHand&) const = default;
};

CemeHand CemeHandOf(int tile1, int tile2);

struct CemeMultiples {
    int six = 3;
    int twin = 2;
    int nine = 1;
    int plain = 1;
};

// A tie goes to the banker.
BankerResult BCemeResult(CemeHand player, CemeHand banker, const CemeMultiples& multiples = {});

using BankChips = std::int64_t;

struct BankClaim {
    BankChips stake = 0;
    BankerResult result;
};

struct BankSettlement {
    // Per claim: what goes back to the player's stack, the stake included.
    std::vector<BankChips> returned;
    // Per claim: what the player won beyond the stake.
    std::vector<BankChips> won;
    // The banker's gain, negative for a loss.
    BankChips bankerGain = 0;
};

// A banker that holds `bank` chips pays its winners from those and the losers' stakes; when that falls short,
// every win is cut by the same share, rounded down. A house bank passes a negative `bank`, and pays in full.
// Stakes always come back to a winner or a draw.
BankSettlement SettleBank(BankChips bank, const std::vector<BankClaim>& claims);

} // namespace rules
