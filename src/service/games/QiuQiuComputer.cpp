#include "service/games/ComputerPlayer.h"

#include <cmath>
#include <map>

namespace service {
namespace {

using namespace rules::CardUtil;
using rules::tileCount;

constexpr double maxBluffChance = 0.14;

int BestScore(const rules::QiuHand& hand) {
    const auto [a, b, c, d] = hand;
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
    for (auto& [score, share] : shares) {
        const double count = share;
        share = (below + count / 2) / hands;
        below += count;
    }
    return shares;
}

double WinChance(const rules::QiuHand& hand, double opponents) {
    static const std::map<int, double> sharesBeaten = CountSharesBeaten();
    return std::pow(sharesBeaten.at(BestScore(hand)), opponents);
}

QiuQiuAction Attack(const QiuQiuView& view, const Personality& personality, core::Random& random) {
    const BetOptions& options = view.options;
    const double potShare = random.Real(0.4, 0.7 + 0.6 * personality.aggression);
    const Chips wanted = std::max(options.minRaise, Chips(potShare * double(view.pot)));
    const Chips raise = wanted - wanted % std::max<Chips>(options.minRaise, 1);
    if (options.canRaise && options.toCall + raise < view.stack)
        return {QiuQiuAction::Raise, raise};
    if (options.canCall && !options.canRaise)
        return {QiuQiuAction::Call};
    return {QiuQiuAction::AllIn};
}

} // namespace

double QiuQiuWinChance(std::span<const int> tiles, int opponents) {
    rules::QiuHand hand = rules::ToQiuHand(tiles);
    if (IsValidIndex(hand))
        return WinChance(hand, opponents);
    double sum = 0;
    for (hand[3] = 0; hand[3] < tileCount; ++hand[3])
        if (!std::ranges::count(tiles, hand[3]))
            sum += WinChance(hand, opponents);
    return sum / double(tileCount - tiles.size());
}

QiuQiuAction Decide(const QiuQiuView& view, const Personality& personality, core::Random& random) {
    if (view.arranging)
        return {.kind = QiuQiuAction::Arrange, .tiles = BestPairCombo(rules::ToQiuHand(view.tiles))};

    const BetOptions& options = view.options;
    // Measured against one random hand, so that the thresholds hold at a table of any size.
    const double strength = std::pow(QiuQiuWinChance(view.tiles, view.opponents), 1.0 / view.opponents) +
                            random.Real(-0.04, 0.04);
    const bool allOrNothing = !options.canCheck && !options.canCall;
    const Chips cost = allOrNothing ? view.stack : options.toCall;
    const double risk = double(cost) / double(view.stack + view.bet);
    const double price = double(cost) / double(cost + view.pot);

    // Somebody who bets has better than a random hand, the more so the more they ask.
    const double toStay = 0.48 + 0.3 * price + 0.12 * risk - 0.2 * personality.looseness;
    const double toRaise = (options.toCall > 0 ? 0.9 + 0.1 * risk : 0.8) - 0.14 * personality.aggression;
    const bool bluffs =
        options.canCheck && options.canRaise && random.Chance(maxBluffChance * personality.mischief);

    if (allOrNothing)
        return {strength > toStay || !options.canFold ? QiuQiuAction::AllIn : QiuQiuAction::Fold};
    if (strength > toRaise || bluffs)
        return Attack(view, personality, random);
    if (options.canCheck)
        return {QiuQiuAction::Check};
    return {strength > toStay ? QiuQiuAction::Call : QiuQiuAction::Fold};
}

} // namespace service
