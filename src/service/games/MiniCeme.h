#pragma once

// The side game for spectators: two tiles against the dealer's two. The higher pair value wins, a tie goes to
// the dealer, and a winning nine pays double.

#include "rules/QiuHand.h"
#include "service/games/Round.h"

namespace service {

class MiniCeme {
public:
    explicit MiniCeme(std::span<const int> deck) : tiles(rules::ToQiuHand(deck)) {}

    // The dealer's two, then the player's two.
    const rules::QiuHand& Tiles() const { return tiles; }
    int DealerValue() const { return rules::CardUtil::GetPairValue(tiles[0], tiles[1]); }
    int PlayerValue() const { return rules::CardUtil::GetPairValue(tiles[2], tiles[3]); }

    // Negative for a loss.
    Chips Winnings(Chips stake) const {
        if (PlayerValue() <= DealerValue())
            return -stake;
        return rules::CardUtil::IsNinePair(tiles[2], tiles[3]) ? 2 * stake : stake;
    }

private:
    rules::QiuHand tiles;
};

} // namespace service
