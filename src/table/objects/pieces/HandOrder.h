#pragma once

// Which tiles of the own QiuQiu hand lie over which. Dealing and peeking must agree on it.

#include "table/objects/pieces/PosCard.h"

namespace table {

inline constexpr int FirstHandOrder = 101;

// The sorting order of the tile at that place in the row, below QiuTiles.
constexpr int HandOrder(EnumCardMode mode, int position) {
    // In the order of EnumCardMode.
    constexpr std::array<std::array<int, QiuTiles>, 4> heights{
        {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}, {0, 1, 3, 2}}};
    return FirstHandOrder + heights.at(ToInt(mode)).at(position);
}

} // namespace table
