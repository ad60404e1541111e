#pragma once

// Which tiles fit a Gaple chain whose open ends show `top` and `bot` pips.

#include "rules/Tiles.h"

namespace rules::CardUtil {

constexpr bool HasHalf(int tile, int pips) {
    return IsTile(tile) && (topValue[tile] == pips || botValue[tile] == pips);
}

constexpr bool Fits(int tile, int top, int bot) {
    return HasHalf(tile, top) || HasHalf(tile, bot);
}

bool AnyValidCardInList(std::span<const int> tiles, int top, int bot);

// Each gives the first of equals, and -1 when there is no such tile.
int FindBiggestInList(std::span<const int> tiles, int top, int bot);
int FindBiggestInList(std::span<const int> tiles);
int FindLowestInList(std::span<const int> tiles);

} // namespace rules::CardUtil
