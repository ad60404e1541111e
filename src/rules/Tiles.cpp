/*
 * Tests, sums and filters lists of tile indexes through the header's lookup tables, which hold the
 * only data and read -1 for a hidden tile.
 */
#include "rules/Tiles.h"

#include <numeric>

namespace rules {
namespace {

// Keeps the order of the list. Hidden tiles pass neither filter used here: their pips read -1, not
// 6, and a double must be a real tile.
std::vector<int> FirstFour(std::span<const int> tiles, bool (*wanted)(int)) {
    std::vector<int> found;
    for (const int tile : tiles)
        if (wanted(tile) && found.size() < 4)
            found.push_back(tile);
    return found;
}

} // namespace

std::vector<int> TileSet() {
    std::vector<int> tiles(tileCount);
    std::iota(tiles.begin(), tiles.end(), 0);
    return tiles;
}

namespace CardUtil {

// Tile 8 has the halves 1 and 2, so its name is "12".
std::string CardName(int tile) {
    return IsTile(tile) ? std::to_string(topValue[tile]) + std::to_string(botValue[tile]) : "";
}

bool IsValidIndex(std::span<const int> tiles) {
    return std::ranges::all_of(tiles, IsTile);
}

// Two hidden tiles with the same index count as a repeat too.
bool HasSameIdx(std::span<const int> tiles) {
    return std::ranges::any_of(tiles, [&](int tile) { return std::ranges::count(tiles, tile) > 1; });
}

int TotalPips(std::span<const int> tiles) {
    return std::accumulate(tiles.begin(), tiles.end(), 0,
                           [](int sum, int tile) { return sum + cardValue[tile]; });
}

std::vector<int> GetSixDevil(std::span<const int> tiles) {
    return FirstFour(tiles, IsSixCard);
}

std::vector<int> GetTwin(std::span<const int> tiles) {
    return FirstFour(tiles, IsTwinCard);
}

} // namespace CardUtil
} // namespace rules
