/*
 * Deals a game of Cus, checks and applies the plays, and moves chips between the stacks and the
 * pot. Apply takes a play only through Allows, the same test that sifts LegalActions, so whatever
 * is offered is also accepted. Once a hand runs empty or a single hand is left, Winner names a
 * seat and ToAct is empty, but the pot is not paid out until Advance runs. The turn is an index
 * into hands and not a seat number, so taking a hand out has to correct it.
 */
#include "service/games/CusRound.h"

#include "rules/CusSearch.h"
#include "rules/CusSettlement.h"

#include <set>
#include <utility>

namespace service {

using rules::Cards;
using rules::RMCard;
namespace CusEvaluator = rules::CusEvaluator;

namespace {

constexpr int CardsEach = 13;

// Contains looks at one card at a time, so a play that names the same held card twice would pass
// it; this check is what stops that.
bool AllDistinct(const Cards& cards) {
    std::set<int> values;
    for (const RMCard& card : cards)
        values.insert(card.Value());
    return values.size() == cards.size();
}

} // namespace

CusRound::CusRound(CusStakes stakes, std::span<const Entrant> entrants, std::span<const RMCard> deck)
    : stakes(stakes) {
    for (const Entrant& entrant : entrants) {
        hands.push_back({entrant.seat, {}});
        stacks[entrant.seat] = entrant.stack - stakes.blind;
        pot += stakes.blind;
    }
    // Cards go round one at a time: with three hands, cards 0, 3 and 6 go to the first entrant. A
    // short deck just ends the deal early.
    for (std::size_t card = 0; card < hands.size() * CardsEach && card < deck.size(); ++card)
        hands[card % hands.size()].cards.push_back({deck[card].suit, deck[card].rank});

    // Without the three of diamonds in play, the lowest card leads, and the lead is free.
    const auto lowest = [](const CusHand& hand) { return std::ranges::min(hand.cards, {}, &RMCard::Value); };
    // An empty hand counts as 1000, because the minimum of an empty range is undefined.
    const auto leader = std::ranges::min_element(
        hands, {}, [&](const CusHand& hand) { return hand.cards.empty() ? 1000 : lowest(hand).Value(); });
    turn = std::size_t(leader - hands.begin());
    firstLead = rules::Contains(leader->cards, rules::threeOfDiamonds);
}

const CusHand* CusRound::HandOf(int seat) const {
    const auto found = std::ranges::find(hands, seat, &CusHand::seat);
    return found == hands.end() ? nullptr : &*found;
}

Chips CusRound::Stack(int seat) const {
    return stacks.contains(seat) ? stacks.at(seat) : 0;
}

// The last seat left wins whatever it still holds, so that case comes before the search for an
// empty hand.
std::optional<int> CusRound::Winner() const {
    if (hands.size() == 1)
        return hands.front().seat;
    const auto out = std::ranges::find_if(hands, [](const CusHand& hand) { return hand.cards.empty(); });
    return out == hands.end() ? std::nullopt : std::optional(out->seat);
}

std::vector<int> CusRound::ToAct() const {
    if (Finished() || hands.empty() || Winner())
        return {};
    return {hands[turn].seat};
}

bool CusRound::IsTurnOf(int seat) const {
    return std::ranges::count(ToAct(), seat) > 0;
}

// Tests the cards against the hand in turn, whoever asks, so Apply and LegalActions check the seat
// first. On a lead any recognised kind will do; otherwise the play has to beat the target.
bool CusRound::Allows(const Cards& cards) const {
    if (ToAct().empty() || cards.empty() || !AllDistinct(cards))
        return false;
    const Cards& held = hands[turn].cards;
    if (!std::ranges::all_of(cards, [&](const RMCard& card) { return rules::Contains(held, card); }))
        return false;
    const auto kind = CusEvaluator::KindOfPlay(cards);
    if (kind == rules::EnumHandRankCus::None)
        return false;
    if (firstLead && !rules::Contains(cards, rules::threeOfDiamonds))
        return false;
    if (target.empty())
        return true;
    Cards targets = target;
    return CusEvaluator::SelectedValid(cards, kind, targets, CusEvaluator::KindOfPlay(targets));
}

// Gathers more candidates than may be played and lets Allows sift them, which also enforces the
// rule of the first lead. A seat that is not in turn gets an empty list, without even a pass.
std::vector<CusAction> CusRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    if (!IsTurnOf(seat))
        return actions;
    if (!target.empty())
        actions.push_back({});
    const Cards& held = hands[turn].cards;
    rules::Combinations candidates;
    for (const RMCard& card : held)
        candidates.push_back({card});
    for (const rules::CusCombos& combos : CusEvaluator::GetHints(held))
        if (combos.handRankCus > rules::EnumHandRankCus::Single)
            candidates.insert(candidates.end(), combos.list.begin(), combos.list.end());
    // Pairs and threes out of larger groups, which the hints leave out.
    for (const int count : {2, 3})
        if (auto loose = CusEvaluator::GetSameRanks(held, count, false))
            candidates.insert(candidates.end(), loose->begin(), loose->end());
    // The same cards can come from the hints and from the loose groups, so each candidate is
    // compared with the actions kept so far. The move comes last because the tests before it still
    // read the cards.
    for (Cards& cards : candidates)
        if (Allows(cards) && !std::ranges::count(actions, Action{cards}))
            actions.push_back({std::move(cards)});
    return actions;
}

// An empty action stands both for a pass and for a seat that is not in turn; Apply refuses the
// latter.
CusAction CusRound::DefaultAction(int seat) const {
    if (!IsTurnOf(seat) || !target.empty())
        return {};
    if (firstLead)
        return {{rules::threeOfDiamonds}};
    return {{std::ranges::min(hands[turn].cards, {}, &RMCard::Value)}};
}

CusView CusRound::ViewOf(int seat) const {
    CusView view{.target = target, .firstLead = firstLead, .legalActions = LegalActions(seat)};
    Cards targets = target;
    view.targetKind = CusEvaluator::KindOfPlay(targets);
    const CusHand* hand = HandOf(seat);
    if (!hand)
        return view;
    view.cards = hand->cards;
    // Counts on from the seat and wraps round: for position 2 of four hands the order is 3, 0, 1.
    const auto position = std::size_t(hand - hands.data());
    for (std::size_t other = 1; other < hands.size(); ++other)
        view.othersLeft.push_back(int(hands[(position + other) % hands.size()].cards.size()));
    return view;
}

// A refused action returns false before anything has changed, so the caller may try another one.
bool CusRound::Apply(int seat, const Action& action) {
    if (!IsTurnOf(seat))
        return false;
    if (action.IsPass()) {
        if (target.empty())
            return false;
        moves.push_back({seat});
        turn = (turn + 1) % hands.size();
        // With four hands, the third pass in a row ends the trick. EndTrick then overrides the
        // turn set just above, and needs this pass to be in moves already so that it can mark it.
        if (++passes >= int(hands.size()) - 1)
            EndTrick();
        return true;
    }
    if (!Allows(action.cards))
        return false;
    Cards& held = hands[turn].cards;
    std::erase_if(held, [&](const RMCard& card) { return rules::Contains(action.cards, card); });
    Cards played = action.cards;
    moves.push_back({seat, played, CusEvaluator::GetHandRank(played)});
    target = std::move(played);
    lastToPlay = seat;
    passes = 0;
    firstLead = false;
    // A player who goes out keeps the turn. Winner now finds the empty hand, so nobody can act
    // before the game is settled.
    if (!held.empty())
        turn = (turn + 1) % hands.size();
    return true;
}

void CusRound::EndTrick() {
    moves.back().endedTrick = true;
    target.clear();
    passes = 0;
    if (const CusHand* leader = HandOf(lastToPlay))
        turn = std::size_t(leader - hands.data());
}

// Advance leaves hands alone, so the pointer found here stays valid across it. In a finished game
// the hand stays in place and only the stack is handed out, so a second call returns 0. If this
// leaves a single hand, Advance has to run again to pay it the pot.
Chips CusRound::Leave(int seat) {
    const CusHand* hand = HandOf(seat);
    if (!hand)
        return 0;
    // A game that is already won is settled with the seat still in it.
    Advance();
    const auto position = std::size_t(hand - hands.data());
    if (!Finished()) {
        // Leaving costs what losing would, so that nobody walks away from a bad hand for the blind alone.
        const Chips owed =
            rules::CusLoss<Chips>({}, hand->cards, stakes.stake, stakes.loseValue, stacks[seat]);
        stacks[seat] -= owed;
        pot += owed;
        // With that card out of play nobody could meet the rule for the first lead, and Allows
        // would refuse every play.
        if (rules::Contains(hand->cards, rules::threeOfDiamonds))
            firstLead = false;
        const bool wasLast = lastToPlay == seat;
        hands.erase(hands.begin() + std::ptrdiff_t(position));
        // Keeps the turn on the same player: with turn 2, removing position 0 makes it 1. When the
        // hand in turn is removed, the next one slides into its index, or the turn wraps to 0.
        if (position < turn)
            --turn;
        if (turn == hands.size())
            turn = 0;
        if (wasLast) {
            // Nobody is left to lead again, so whoever is in turn leads.
            target.clear();
            passes = 0;
            lastToPlay = 0;
        } else if (!target.empty() && passes >= int(hands.size()) - 1 && !moves.empty()) {
            EndTrick();
        }
    }
    return std::exchange(stacks[seat], 0);
}

// Does nothing before there is a winner or after the result is set, so repeated calls pay out only
// once.
void CusRound::Advance() {
    const auto winner = Winner();
    if (Finished() || !winner)
        return;
    result = CusResult{*winner};
    // This has to be set before the loop below, which passes it to CusLoss.
    if (!moves.empty() && moves.back().seat == *winner && !moves.back().IsPass() &&
        HandOf(*winner)->cards.empty())
        result->lastPlay = moves.back().cards;
    // The winner's own blind comes back first, and those who left lost theirs to it; each loser's blind
    // then goes with its payment.
    const Chips losersBlinds = stakes.blind * Chips(hands.size() - 1);
    // With a blind of 100 and three players, one of whom left paying 50, the pot is 350 and one
    // loser remains. The winner gets 250 here, and the loser's 100 follows with its payment.
    result->returned = {*winner, pot - losersBlinds, stacks[*winner] += pot - losersBlinds};
    for (const CusHand& hand : hands) {
        if (hand.seat == *winner)
            continue;
        const Chips amount = rules::CusLoss<Chips>(result->lastPlay, hand.cards, stakes.stake,
                                                   stakes.loseValue, stacks[hand.seat]);
        stacks[hand.seat] -= amount;
        stacks[*winner] += amount + stakes.blind;
        // The winner's stack recorded here is a running balance, growing from loser to loser in
        // the order of hands.
        result->losses.push_back(
            {hand.seat, hand.cards, {hand.seat, amount, stacks[hand.seat]}, stacks[*winner]});
    }
    pot = 0;
}

} // namespace service
