/*
 * Filters tiles with Fits and compares them by pips: the search with chain ends copies the fitting
 * tiles in their given order and passes them to the one without, so the first of equals and the
 * empty list are both handled there.
 */
#include "rules/GapleMatching.h"

#include <iterator>

namespace rules::CardUtil {
namespace {

int Pips(int tile) {
    return cardValue[tile];
}

} // namespace

bool AnyValidCardInList(std::span<const int> tiles, int top, int bot) {
    return std::ranges::any_of(tiles, [&](int tile) { return Fits(tile, top, bot); });
}

int FindBiggestInList(std::span<const int> tiles, int top, int bot) {
    std::vector<int> fitting;
    std::ranges::copy_if(tiles, std::back_inserter(fitting), [&](int tile) { return Fits(tile, top, bot); });
    return FindBiggestInList(fitting);
}

int FindBiggestInList(std::span<const int> tiles) {
    return tiles.empty() ? -1 : *std::ranges::max_element(tiles, {}, Pips);
}

int FindLowestInList(std::span<const int> tiles) {
    return tiles.empty() ? -1 : *std::ranges::min_element(tiles, {}, Pips);
}

} // namespace rules::CardUtil
