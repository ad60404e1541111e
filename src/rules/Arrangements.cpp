/*
 * Turns an arrangement number into an order of the player's actual tiles and ranks the
 * arrangements by score. The table holds slot numbers, while tiles may lie in the row in any
 * order, so ArrangedOrder first translates slots into row positions. GetBestCombo runs that for
 * each arrangement, has the resulting hand described and sorts the descriptions.
 */
#include "rules/Arrangements.h"

#include "rules/Diagnostics.h"

namespace rules::CardUtil {
namespace {

// Expects row positions in `order`, not slot numbers, so it may only be used once the slots have
// been translated. The last two entries, the tiles left out, are ignored.
QiuHand HandAt(const Arrangement& order, std::span<const SlotTile> tiles) {
    return {tiles[order[0]].faceIdx, tiles[order[1]].faceIdx, tiles[order[2]].faceIdx,
            tiles[order[3]].faceIdx};
}

ComboData Describe(int comboIdx, const QiuHand& hand) {
    constexpr std::array specialLabels{"", "SixDevil", "Twin", "Small", "Big", "Double"};
    const int state = GetSpecialState(hand);
    const int score = GetScore(hand);
    if (state != SpecialState::None)
        return {true, score, specialLabels[state], comboIdx};
    // Pads a single digit to two places, so 7 becomes "07" while 12 stays as it is.
    return {false, score, (score >= 0 && score < 10 ? "0" : "") + std::to_string(score), comboIdx};
}

} // namespace

// Six choices of two table tiles, times three ways to split the four tiles into pairs, make the
// 18. Each line of the table holds the three splits of one choice. The place in the table is the
// arrangement's number, so reordering the entries changes what a number means.
const std::array<Arrangement, arrangementCount>& GetCombos() {
    // clang-format off
    static constexpr std::array<Arrangement, arrangementCount> combos{{
        {0, 1, 2, 3, 4, 5}, {0, 2, 1, 3, 4, 5}, {0, 3, 1, 2, 4, 5},
        {0, 1, 4, 5, 2, 3}, {0, 4, 1, 5, 2, 3}, {0, 5, 1, 4, 2, 3},
        {0, 1, 3, 4, 2, 5}, {0, 4, 1, 3, 2, 5}, {0, 3, 1, 4, 2, 5},
        {0, 1, 2, 5, 3, 4}, {0, 2, 1, 5, 3, 4}, {0, 5, 1, 2, 3, 4},
        {0, 1, 2, 4, 3, 5}, {0, 2, 1, 4, 3, 5}, {0, 4, 1, 2, 3, 5},
        {0, 1, 3, 5, 2, 4}, {0, 3, 1, 5, 2, 4}, {0, 5, 1, 3, 2, 4},
    }};
    // clang-format on
    return combos;
}

std::optional<Arrangement> GetCombo(int comboIdx) {
    if (comboIdx < 0 || comboIdx >= arrangementCount)
        return std::nullopt;
    return GetCombos()[comboIdx];
}

int GetPositionIndex(int slot, const Arrangement& combo) {
    int position = -1;
    for (int at = 0; at < std::ssize(combo); ++at)
        if (combo[at] == slot)
            position = at;
    return position;
}

std::vector<int> GetComboFromCardList(std::span<const SlotTile> tiles) {
    std::vector<int> slotNumbers(tiles.size());
    std::ranges::transform(tiles, slotNumbers.begin(), &SlotTile::idx);
    return slotNumbers;
}

std::optional<Arrangement> ArrangedOrder(int comboIdx, std::span<const SlotTile> tiles) {
    auto order = GetCombo(comboIdx);
    if (!order)
        return std::nullopt;
    // Only logs the missing slots; the permutation test below does the rejecting, and also catches
    // duplicates and surplus tiles.
    for (const int slot : *order)
        if (std::ranges::find(tiles, slot, &SlotTile::idx) == tiles.end())
            LogDebug("Index " + std::to_string(slot) + " not found");
    if (!std::ranges::is_permutation(*order, GetComboFromCardList(tiles)))
        return std::nullopt;
    // Replaces each slot by its place in the row: with the tiles lying as slots 5, 4, 3, 2, 1, 0,
    // the first arrangement becomes 5, 4, 3, 2, 1, 0.
    for (int& entry : *order)
        entry = int(std::ranges::find(tiles, entry, &SlotTile::idx) - tiles.begin());
    if (const QiuHand hand = HandAt(*order, tiles); FixIndex(hand) != hand)
        std::swap_ranges(order->begin(), order->begin() + 2, order->begin() + 2);
    return order;
}

int GetBestCombo(std::span<const SlotTile> tiles, std::vector<ComboData>& combos) {
    combos.clear();
    for (int comboIdx = 0; comboIdx < arrangementCount; ++comboIdx)
        if (const auto order = ArrangedOrder(comboIdx, tiles))
            combos.push_back(Describe(comboIdx, HandAt(*order, tiles)));
    // The sort is stable, so among equal scores the lowest arrangement number stays in front and
    // is the one returned.
    std::ranges::stable_sort(combos, ComboDataComparer{EnumOrder::Descending});
    return combos.empty() ? -1 : combos.front().comboIdx;
}

std::string PrintCardList(std::span<const SlotTile> tiles) {
    return "idx : " + PrintNumbers(tiles, std::mem_fn(&SlotTile::idx)) +
           ", face : " + PrintNumbers(tiles, std::mem_fn(&SlotTile::faceIdx)) +
           ", val : " + PrintNumbers(tiles, [](const SlotTile& tile) { return cardValue[tile.faceIdx]; });
}

} // namespace rules::CardUtil
