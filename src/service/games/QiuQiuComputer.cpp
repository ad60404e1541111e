/*
 * Rates a hand by its place among all possible hands and turns that into an action. The table of
 * shares is counted once by going through every set of four tiles, and later calls look scores up
 * in it. With three tiles known, the chance is averaged over the fourth. While arranging, the best
 * split is chosen without any estimate.
 */
#include "service/games/ComputerPlayer.h"
#include "service/games/QiuQiuRound.h"

#include <cmath>
#include <map>

namespace service {
namespace {

using namespace rules::CardUtil;
using rules::tileCount;

int BestScore(const rules::QiuHand& hand) {
    const auto [a, b, c, d] = hand;
    // Four tiles split into two pairs in just three ways, by the partner of the first.
    return std::max({GetScore(hand), GetScore({a, c, b, d}), GetScore({a, d, b, c})});
}

// For each score, the share of all hands that it beats; a tie counts half.
std::map<int, double> CountSharesBeaten() {
    std::map<int, double> shares;
    double hands = 0;
    for (int a = 0; a < tileCount; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d, ++hands)
                    ++shares[BestScore({a, b, c, d})];
    double below = 0;
    // Goes from the lowest score up, replacing counts with shares in place. Counts of 2, 6 and 2
    // become 0.1, 0.5 and 0.9.
    for (auto& [score, share] : shares) {
        const double count = share;
        share = (below + count / 2) / hands;
        below += count;
    }
    return shares;
}

double WinChance(const rules::QiuHand& hand, double opponents) {
    static const std::map<int, double> sharesBeaten = CountSharesBeaten();
    // The power treats opponents as independent, and the table ignores which tiles the seat
    // already holds.
    return std::pow(sharesBeaten.at(BestScore(hand)), opponents);
}

} // namespace

double QiuQiuWinChance(std::span<const int> tiles, int opponents) {
    rules::QiuHand hand = rules::ToQiuHand(tiles);
    if (IsValidIndex(hand))
        return WinChance(hand, opponents);
    double sum = 0;
    // Fills the last place alone, so three tiles must be known here.
    for (hand[3] = 0; hand[3] < tileCount; ++hand[3])
        if (!std::ranges::count(tiles, hand[3]))
            sum += WinChance(hand, opponents);
    return sum / double(tileCount - tiles.size());
}

QiuQiuAction Decide(const QiuQiuView& view, const Personality& personality, core::Random& random) {
    if (view.arranging)
        return {.kind = QiuQiuAction::Arrange, .tiles = BestPairCombo(rules::ToQiuHand(view.tiles))};
    // Measured against one random hand, so that the thresholds hold at a table of any size.
    const double strength = std::pow(QiuQiuWinChance(view.tiles, view.opponents), 1.0 / view.opponents);
    const BetAction bet =
        ChooseBet({view.stack, view.bet, view.pot, view.options}, strength, personality, random);
    // Kinds are converted by number, so both enums must keep the same order up to Fold.
    static_assert(int(BetAction::Fold) == int(QiuQiuAction::Fold));
    return {.kind = QiuQiuAction::Kind(bet.kind), .raise = bet.raise};
}

} // namespace service
