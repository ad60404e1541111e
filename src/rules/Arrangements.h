#pragma once

// The six-tile domino game: a player's tiles (slots 0 and 1) always play, and two of the four table tiles
// (slots 2 to 5) join them, in one of 18 arrangements.

#include "rules/Order.h"
#include "rules/QiuHand.h"

#include <functional>
#include <optional>

namespace rules {

// Slot numbers: the two pairs of the hand, then the two table tiles left out.
using Arrangement = std::array<int, 6>;
inline constexpr int arrangementCount = 18;

// All that these rules need to know of a tile in a row.
struct SlotTile {
    int idx = 0;
    int faceIdx = hiddenTile;

    bool operator==(const SlotTile&) const = default;
};

// One arrangement as it is offered to the player.
struct ComboData {
    bool special = false;
    int sortValue = 0;
    std::string stringValue;
    int comboIdx = 0;
};

struct ComboDataComparer {
    EnumOrder order;
    bool operator()(const ComboData& x, const ComboData& y) const {
        return Precedes(order, x.sortValue, y.sortValue);
    }
};

namespace CardUtil {

const std::array<Arrangement, arrangementCount>& GetCombos();
// Absent for an index outside the table, which would otherwise be read past its end.
std::optional<Arrangement> GetCombo(int comboIdx);

// The last place where the arrangement puts a slot, or -1.
int GetPositionIndex(int slot, const Arrangement& combo);

// The slots of the tiles, in row order.
std::vector<int> GetComboFromCardList(std::span<const SlotTile> tiles);

// For each position of the arranged row (higher pair first), the position in `tiles` of the tile that goes
// there. Absent unless the arrangement exists and the tiles are exactly the six slots.
std::optional<Arrangement> ArrangedOrder(int comboIdx, std::span<const SlotTile> tiles);

// Refills `combos` with all arrangements, best first, and returns the index of the best.
// Leaves it empty and returns -1 unless the tiles are exactly the six slots.
int GetBestCombo(std::span<const SlotTile> tiles, std::vector<ComboData>& combos);

// Texts for the debug log. The records are the tables' own.
std::string PrintNumbers(const auto& items, auto number) {
    std::string text;
    for (const auto& item : items)
        text += std::to_string(number(item)) + ' ';
    return text;
}

std::string PrintCardList(std::span<const SlotTile> tiles);

std::string PrintCardDataList(const auto& records) {
    return "sit : " + PrintNumbers(records, [](const auto& record) { return record.sit; }) +
           ", face : " + PrintNumbers(records, [](const auto& record) { return record.faceIdx; });
}

// One entry of each list for each of the record's cards. A list shorter than the cards gives what it holds
// rather than being read past its end.
std::string PrintCardDataSingle(const auto& record) {
    const auto upToCards = [&](const auto& list) {
        return std::span(std::data(list), std::min(std::size(list), std::size(record.cards)));
    };
    const std::identity itself;
    return "idx : " + PrintNumbers(upToCards(record.indexes), itself) +
           ", face : " + PrintNumbers(record.cards, itself) +
           ", sit : " + PrintNumbers(upToCards(record.sits), itself);
}

// `read` gives the SlotTile of one of the caller's own tile objects.
template <class Card, class Read>
std::vector<SlotTile> ToSlotTiles(const std::vector<Card>& cards, Read read) {
    std::vector<SlotTile> tiles;
    for (const Card& card : cards)
        tiles.push_back(read(card));
    return tiles;
}

// Reorders the caller's tile objects. False, with nothing changed, where ArrangedOrder is absent.
template <class Card, class Read = std::identity>
bool ArrangeCardByCombo(int comboIdx, std::vector<Card>& cards, Read read = {}) {
    const auto order = ArrangedOrder(comboIdx, ToSlotTiles(cards, read));
    if (!order)
        return false;
    const std::vector<Card> before = cards;
    std::ranges::transform(*order, cards.begin(), [&](int position) { return before[position]; });
    return true;
}

} // namespace CardUtil
} // namespace rules
