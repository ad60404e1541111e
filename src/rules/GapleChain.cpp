/*
 * Lays tiles on a chain with two open ends, then tells from the hands and the chain whether the
 * round is over. GapleWinners takes the ending that GapleEndingOf found and compares skip values
 * only when it names no finisher.
 */
#include "rules/GapleChain.h"

namespace rules {

bool GapleChain::Accepts(int tile, GapleEnd end) const {
    if (IsEmpty())
        return IsTile(tile);
    return (end != GapleEnd::Bot && CardUtil::HasHalf(tile, topValue)) ||
           (end != GapleEnd::Top && CardUtil::HasHalf(tile, botValue));
}

bool GapleChain::AcceptsAny(std::span<const int> tiles) const {
    return std::ranges::any_of(tiles, [&](int tile) { return Accepts(tile); });
}

bool GapleChain::OffersChoice(int tile) const {
    // An empty chain has -1 at both ends, so it offers no choice either.
    return topValue != botValue && Accepts(tile, GapleEnd::Top) && Accepts(tile, GapleEnd::Bot);
}

std::optional<GaplePlace> GapleChain::Lay(int tile, GapleEnd end) {
    using enum EnumGapleCard;
    if (!Accepts(tile, end))
        return std::nullopt;
    const int top = CardUtil::topValue[tile], bot = CardUtil::botValue[tile];
    if (IsEmpty()) {
        topValue = top;
        botValue = bot;
        return GaplePlace{IsCenter};
    }

    if (end == GapleEnd::Any) {
        // With 4 open at both ends, three tiles on top and one below, the double 4 goes below.
        const bool balances = top == bot && topValue == botValue && topCount > botCount;
        end = Accepts(tile, GapleEnd::Top) && !balances ? GapleEnd::Top : GapleEnd::Bot;
    }
    int& open = end == GapleEnd::Top ? topValue : botValue;
    const bool topTouches = top == open;
    // The half that does not touch becomes the open end: 5-2 laid on a 5 leaves a 2.
    open = topTouches ? bot : top;
    if (end == GapleEnd::Top)
        return GaplePlace{topTouches ? IsTopTop : IsBotTop, topCount++};
    return GaplePlace{topTouches ? IsTopBot : IsBotBot, botCount++};
}

int GapleHand::SkipValue() const {
    return CardUtil::TotalPips(skipped) + CardUtil::TotalPips(tiles);
}

int GapleHand::Discard() {
    const int tile = CardUtil::FindLowestInList(tiles);
    // An empty hand has nothing to erase, so its -1 never joins the discards.
    if (std::erase(tiles, tile))
        skipped.push_back(tile);
    return tile;
}

std::optional<GapleEnding> GapleEndingOf(std::span<const GapleHand> hands, const GapleChain& chain) {
    // Comes before the search for a finisher, so when every hand is empty the skip values decide.
    if (std::ranges::all_of(hands, [](const GapleHand& hand) { return hand.tiles.empty(); }))
        return GapleEnding{};
    // A seat that got rid of a tile by passing is no finisher.
    for (const GapleHand& hand : hands)
        if (hand.tiles.empty() && hand.skipped.empty())
            return GapleEnding{.finisher = hand.sitNo};
    if (std::ranges::none_of(hands, [&](const GapleHand& hand) { return chain.AcceptsAny(hand.tiles); }))
        return GapleEnding{.deadEnd = true};
    return std::nullopt;
}

std::vector<int> GapleWinners(std::span<const GapleHand> hands, const GapleEnding& ending) {
    if (ending.finisher > 0)
        return {ending.finisher};
    const auto lowest = std::ranges::min_element(hands, {}, &GapleHand::SkipValue);
    std::vector<int> winners;
    // Ties share the win: skip values of 12, 9 and 9 give two winners.
    for (const GapleHand& hand : hands)
        if (hand.SkipValue() == lowest->SkipValue())
            winners.push_back(hand.sitNo);
    return winners;
}

} // namespace rules
