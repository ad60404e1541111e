#include "service/games/ComputerPlayer.h"

#include <cmath>
#include <map>

namespace service {
namespace {

using namespace rules::CardUtil;
using rules::tileCount;

constexpr double MaxBluffChance = 0.14;
// How far a player may misjudge the strength of a hand, which lies between 0 and 1.
constexpr double Misjudgement = 0.04;

// The strength needed to stay in. Somebody who bets has better than a random hand, the more so the more they
// ask.
double StrengthToStay(double price, double risk, const Personality& personality) {
    constexpr double Base = 0.48, PerPrice = 0.3, PerRisk = 0.12, PerLooseness = 0.2;
    return Base + PerPrice * price + PerRisk * risk - PerLooseness * personality.looseness;
}

double StrengthToRaise(bool facesBet, double risk, const Personality& personality) {
    constexpr double Unopposed = 0.8, OverBet = 0.9, PerRisk = 0.1, PerAggression = 0.14;
    return (facesBet ? OverBet + PerRisk * risk : Unopposed) - PerAggression * personality.aggression;
}

double PotShareToRaise(const Personality& personality, core::Random& random) {
    constexpr double Least = 0.4, MostWhenMeek = 0.7, PerAggression = 0.6;
    return random.Real(Least, MostWhenMeek + PerAggression * personality.aggression);
}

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
    const double potShare = PotShareToRaise(personality, random);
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
                            random.Real(-Misjudgement, Misjudgement);
    const bool allOrNothing = !options.canCheck && !options.canCall;
    const Chips cost = allOrNothing ? view.stack : options.toCall;
    const double risk = double(cost) / double(view.stack + view.bet);
    const double price = double(cost) / double(cost + view.pot);

    const double toStay = StrengthToStay(price, risk, personality);
    const double toRaise = StrengthToRaise(options.toCall > 0, risk, personality);
    const bool bluffs =
        options.canCheck && options.canRaise && random.Chance(MaxBluffChance * personality.mischief);

    if (allOrNothing)
        return {strength > toStay || !options.canFold ? QiuQiuAction::AllIn : QiuQiuAction::Fold};
    if (strength > toRaise || bluffs)
        return Attack(view, personality, random);
    if (options.canCheck)
        return {QiuQiuAction::Check};
    return {strength > toStay ? QiuQiuAction::Call : QiuQiuAction::Fold};
}

} // namespace service
