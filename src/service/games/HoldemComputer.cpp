#include "service/games/ComputerPlayer.h"
#include "service/games/HoldemRound.h"

#include <algorithm>
#include <cmath>

namespace service {
namespace {

// Enough for a decision to be steady within a few hundredths.
constexpr int Trials = 400;
// A seat that acts last sees what the others do first, and can afford to stay in a little more.
constexpr double LastToActWorth = 0.04;

} // namespace

double HoldemWinChance(const rules::Cards& hole, const rules::Cards& board, int opponents, int trials,
                       core::Random& random) {
    const rules::CardMask known = rules::MaskOf(hole) | rules::MaskOf(board);
    const rules::CardMask shown = rules::MaskOf(board);
    // The unseen cards by their masks, which the trials shuffle as they would the cards.
    std::vector<rules::CardMask> unseen;
    for (const rules::RMCard& card : rules::CardDeck())
        if (const rules::CardMask mask = rules::MaskOf(card); !(mask & known))
            unseen.push_back(mask);
    const std::size_t missing = std::size_t(HoldemRound::BoardCards) - board.size();
    const std::size_t needed = missing + 2 * std::size_t(opponents);
    if (opponents <= 0 || needed > unseen.size())
        return 1;

    // The trials need no numbers that nobody could foresee, and thousands from the system's source take
    // longer than the rest of the server's work, so they draw from a generator that it seeds.
    core::Random draws(random());
    double won = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // Only the first cards are drawn, each from what is left.
        for (std::size_t i = 0; i < needed; ++i)
            std::swap(unseen[i], unseen[i + std::size_t(draws.Int(0, int(unseen.size() - i) - 1))]);
        rules::CardMask common = shown;
        for (std::size_t i = 0; i < missing; ++i)
            common |= unseen[i];
        const rules::PokerStrength own = rules::StrengthOf(common | known);
        int ties = 0;
        bool beaten = false;
        for (int opponent = 0; opponent < opponents && !beaten; ++opponent) {
            const std::size_t first = missing + 2 * std::size_t(opponent);
            const rules::PokerStrength other = rules::StrengthOf(common | unseen[first] | unseen[first + 1]);
            beaten = other > own;
            ties += other == own ? 1 : 0;
        }
        if (!beaten)
            won += 1.0 / (ties + 1);
    }
    return won / trials;
}

HoldemAction Decide(const HoldemView& view, const Personality& personality, core::Random& random) {
    const int opponents = std::max(view.opponents, 1);
    // Measured against one random hand, so that the thresholds hold at a table of any size.
    double strength =
        std::pow(HoldemWinChance(view.hole, view.board, opponents, Trials, random), 1.0 / opponents);
    strength += LastToActWorth * (1 - double(view.behind) / opponents);
    return ChooseBet({view.stack, view.bet, view.pot, view.options}, strength, personality, random);
}

} // namespace service
