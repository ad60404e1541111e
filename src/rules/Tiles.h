#pragma once

// The 28 domino tiles. A tile is its index, 0 ("00") to 27 ("66"); any other index is a hidden tile.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace rules {

inline constexpr int tileCount = 28;
inline constexpr int maxPips = 6;
inline constexpr int hiddenTile = -1;

constexpr bool IsTile(int tile) {
    return tile >= 0 && tile < tileCount;
}

// The tile with these two halves, given in either order.
constexpr int TileOf(int oneHalf, int otherHalf) {
    const int top = std::min(oneHalf, otherHalf);
    return top * (2 * maxPips + 1 - top) / 2 + std::max(oneHalf, otherHalf);
}

// All tiles in index order, ready to be shuffled.
std::vector<int> TileSet();

// A number for each tile, which reads -1 for a hidden one.
class TileTable {
public:
    constexpr explicit TileTable(int (*ofHalves)(int top, int bot)) {
        for (int top = 0; top <= maxPips; ++top)
            for (int bot = top; bot <= maxPips; ++bot)
                values[TileOf(top, bot)] = ofHalves(top, bot);
    }

    constexpr int operator[](int tile) const { return IsTile(tile) ? values[tile] : -1; }

private:
    std::array<int, tileCount> values{};
};

namespace CardUtil {

inline constexpr TileTable topValue([](int top, int) { return top; });
inline constexpr TileTable botValue([](int, int bot) { return bot; });
inline constexpr TileTable cardValue([](int top, int bot) { return top + bot; });

// Both halves as digits, the smaller first; empty for a hidden tile.
std::string CardName(int tile);

constexpr bool IsTwinCard(int tile) {
    return IsTile(tile) && topValue[tile] == botValue[tile];
}

// Gaple's name for a double.
constexpr bool IsBalakCard(int tile) {
    return IsTwinCard(tile);
}

constexpr bool IsSixCard(int tile) {
    return cardValue[tile] == maxPips;
}

bool IsValidIndex(std::span<const int> tiles);
bool HasSameIdx(std::span<const int> tiles);
int TotalPips(std::span<const int> tiles);

// The first four, at most, of the six-pip tiles and of the doubles.
std::vector<int> GetSixDevil(std::span<const int> tiles);
std::vector<int> GetTwin(std::span<const int> tiles);

} // namespace CardUtil
} // namespace rules
