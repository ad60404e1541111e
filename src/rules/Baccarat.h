#pragma once

// Domino Baccarat: two tiles for the player side and two for the banker side, each side worth its pips modulo
// 10, and twelve areas to bet on. Which areas win follows from the four tiles alone; what an area pays is a
// table of odds that the caller passes in.

#include "rules/Tiles.h"

#include <cstdint>

namespace rules {

// The areas of the board, by the number that they travel as.
enum class BaccaratArea {
    None,
    Draw,
    QiuQiu, // A draw at nine.
    Twin,   // All four tiles are doubles.
    Six,    // All four tiles have six pips.
    Player,
    Banker,
    Player9,
    Banker9,
    Player0,
    Banker0,
    PlayerTwin, // Both of the side's tiles are doubles.
    BankerTwin,
};

inline constexpr int baccaratAreaCount = 12;

constexpr bool IsBaccaratArea(int area) {
    return area >= 1 && area <= baccaratAreaCount;
}

// Which side has the higher value.
enum class BaccaratSide { Neither, Player, Banker };

// The side's first tile, which is shown before the bets, then its second.
struct BaccaratDeal {
    std::array<int, 2> player{hiddenTile, hiddenTile};
    std::array<int, 2> banker{hiddenTile, hiddenTile};
};

struct BaccaratResult {
    int playerValue = 0;
    int bankerValue = 0;
    BaccaratSide side = BaccaratSide::Neither;
    // Every area is in one of the two, in the order in which the house pays or collects them.
    std::vector<BaccaratArea> won;
    std::vector<BaccaratArea> lost;

    bool Won(BaccaratArea area) const;
};

// Four real tiles.
BaccaratResult JudgeBaccarat(const BaccaratDeal& deal);

// What an area pays on top of the stake, by area; the first entry stands for no area.
using BaccaratOdds = std::array<std::int64_t, baccaratAreaCount + 1>;

// The odds of the tables; a side's zero pays 9, not 10. Some areas do favour the bettor: with both first
// tiles shown before the bets, 752 of the 756 pairs of first tiles leave an area that returns more than it
// costs, and a side's nine returns 1.005 of its stake even unseen. That is the game as it is played.
inline constexpr BaccaratOdds baccaratTableOdds{0, 8, 9, 50, 300, 1, 1, 9, 9, 9, 9, 8, 8};

// What a stake on the area brings back, the stake included; 0 when the area lost.
std::int64_t BaccaratReturn(const BaccaratResult& result, BaccaratArea area, std::int64_t stake,
                            const BaccaratOdds& odds);

} // namespace rules
