#include "rules/CusSearch.h"
#include "rules/CusSettlement.h"
#include "service/games/ComputerPlayer.h"
#include "service/games/CusRound.h"

#include <numeric>

namespace service {
namespace {

using rules::Cards;
using rules::EnumHandRankCus;
using rules::RMCard;

// In Cus ranks, from 3 to 15, so that a low card is cheap to give away.
constexpr double TwoPenalty = 8;
constexpr double ControlPenalty = 6; // For a four of a kind or a straight flush while there is no hurry.
constexpr double BrokenComboPenalty = 3;
constexpr double PerCardBonus = 1.5;
constexpr double PassAbove = 11;
constexpr double MaxWhim = 3;
// An opponent this close to going out must be stopped at any price.
constexpr int DangerCards = 3;
// With so few cards of its own, a player plays what it can.
constexpr std::size_t HurryCards = 4;

double Strength(const Cards& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0.0,
                           [](double sum, const RMCard& card) { return sum + card.RankCus(); }) /
           double(cards.size());
}

// How much of the hand's strength a play gives away, less what shedding that many cards is worth.
double Cost(const CusAction& play, const std::vector<rules::CusCombos>& hints, bool hurry) {
    const Cards& cards = play.cards;
    double cost = Strength(cards) - PerCardBonus * double(cards.size() - 1);
    if (!hurry) {
        cost += TwoPenalty * rules::CountTwos(cards);
        const auto kind = rules::CusEvaluator::KindOfPlay(cards);
        if (kind == EnumHandRankCus::FourOfKind || kind == EnumHandRankCus::StraightFlush)
            cost += ControlPenalty;
    }
    // Taking a card out of a combination spoils the combination.
    for (const RMCard& card : cards)
        for (int kind = int(EnumHandRankCus::Pair); kind < rules::cusKindCount; ++kind)
            if (std::size_t(kind) < hints.size() && hints[kind].Exists(card) &&
                cards.size() < hints[kind].list.front().size()) {
                cost += BrokenComboPenalty;
                break;
            }
    return cost;
}

} // namespace

CusAction Decide(const CusView& view, const Personality& personality, core::Random& random) {
    std::vector<const CusAction*> plays;
    for (const CusAction& action : view.legalActions)
        if (!action.IsPass())
            plays.push_back(&action);
    if (plays.empty())
        return {};
    for (const CusAction* play : plays)
        if (play->cards.size() == view.cards.size())
            return *play;

    const bool hurry = std::ranges::any_of(view.othersLeft, [](int left) { return left <= DangerCards; }) ||
                       view.cards.size() <= HurryCards;
    const auto hints = rules::CusEvaluator::GetHints(view.cards);
    const CusAction* best = nullptr;
    double bestCost = 0;
    for (const CusAction* play : plays) {
        const double cost = Cost(*play, hints, hurry) + random.Real() * MaxWhim * personality.mischief;
        if (!best || cost < bestCost) {
            best = play;
            bestCost = cost;
        }
    }
    const bool leads = view.target.empty();
    if (!leads && !hurry && bestCost > PassAbove + 4 * personality.looseness)
        return {};
    return *best;
}

} // namespace service
