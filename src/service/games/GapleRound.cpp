/*
 * Runs a round of Gaple, keeping the hands, the chain and the chips in step. Apply either lays a
 * tile or calls Pass, which gives up a tile and moves the pass fee to the last seat to lay. Ending
 * is worked out afresh from the hands and the chain; once it holds, ToAct is empty and Advance can
 * pay out. The turn is an index into hands, so Leave corrects it after removing one.
 */
#include "service/games/GapleRound.h"

#include <utility>

namespace service {

using rules::GapleEnd;
using rules::GapleHand;

GapleRound::GapleRound(GapleStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck)
    : stakes(stakes) {
    for (const Entrant& entrant : entrants) {
        // The size of hands is still the number dealt so far, so the third entrant's tiles start
        // at twice gapleHandSize. The deck must hold a full hand for each entrant, since subspan
        // does not check its bounds.
        const auto tiles = deck.subspan(hands.size() * rules::gapleHandSize, rules::gapleHandSize);
        hands.push_back({entrant.seat, {tiles.begin(), tiles.end()}});
        stacks[entrant.seat] = entrant.stack - stakes.ante;
        // With an ante of 100 and a dealer fee of 10, three entrants make a pot of 270 and fees of
        // 30.
        pot += stakes.ante - stakes.dealerFee;
        fees += stakes.dealerFee;
    }
}

const GapleHand* GapleRound::HandOf(int seat) const {
    const auto found = std::ranges::find(hands, seat, &GapleHand::sitNo);
    return found == hands.end() ? nullptr : &*found;
}

Chips GapleRound::Stack(int seat) const {
    return stacks.contains(seat) ? stacks.at(seat) : 0;
}

std::optional<rules::GapleEnding> GapleRound::Ending() const {
    if (hands.size() == 1)
        return rules::GapleEnding{.finisher = hands.front().sitNo};
    return rules::GapleEndingOf(hands, chain);
}

// Every turn costs a tile, so the turn reaches an empty hand only when all are empty.
std::vector<int> GapleRound::ToAct() const {
    if (Finished() || Ending())
        return {};
    return {hands[turn].sitNo};
}

bool GapleRound::IsTurnOf(int seat) const {
    return std::ranges::count(ToAct(), seat) > 0;
}

std::vector<GapleAction> GapleRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    if (!IsTurnOf(seat))
        return actions;
    for (const int tile : hands[turn].tiles) {
        if (chain.OffersChoice(tile))
            actions.insert(actions.end(), {{tile, GapleEnd::Top}, {tile, GapleEnd::Bot}});
        else if (chain.Accepts(tile))
            actions.push_back({tile});
    }
    // A pass is offered only when no tile fits, which matches the test in Apply, so a seat in turn
    // has at least one action.
    if (actions.empty())
        actions.push_back({});
    return actions;
}

GapleAction GapleRound::DefaultAction(int seat) const {
    const auto actions = LegalActions(seat);
    if (actions.empty())
        return {};
    // Among equal values the first is taken, so a tile that fits both ends goes to the top.
    return std::ranges::max(actions, {},
                            [](const Action& action) { return rules::CardUtil::cardValue[action.tile]; });
}

GapleView GapleRound::ViewOf(int seat) const {
    GapleView view{.chain = chain, .legalActions = LegalActions(seat)};
    if (const GapleHand* hand = HandOf(seat)) {
        view.tiles = hand->tiles;
        const int next = hands[(hand - hands.data() + 1) % hands.size()].sitNo;
        if (passedOn.contains(next))
            view.nextSeatLacks = passedOn.at(next);
    }
    return view;
}

bool GapleRound::Apply(int seat, const Action& action) {
    if (!IsTurnOf(seat))
        return false;
    GapleHand& hand = hands[turn];
    if (action.IsPass()) {
        if (chain.AcceptsAny(hand.tiles))
            return false;
        moves.push_back(Pass(hand));
    } else {
        // The chain is asked first, so a tile that does not fit is never taken from the hand. An
        // erase count of 0 means that the seat does not hold the tile. Dereferencing the result of
        // Lay relies on Accepts having passed.
        if (!chain.Accepts(action.tile, action.end) || !std::erase(hand.tiles, action.tile))
            return false;
        moves.push_back({seat, action.tile, *chain.Lay(action.tile, action.end)});
        lastToLay = seat;
    }
    turn = (turn + 1) % hands.size();
    return true;
}

// Both end values are noted because a seat that has to pass holds neither; ViewOf shows them to
// the seat that plays before it. No fee moves when the last seat to lay is no longer in hands.
GapleMove GapleRound::Pass(GapleHand& hand) {
    GapleMove move{hand.sitNo, hand.Discard(), {rules::EnumGapleCard::IsSkipped}};
    passedOn[hand.sitNo].push_back(chain.topValue);
    passedOn[hand.sitNo].push_back(chain.botValue);
    if (HandOf(lastToLay)) {
        move.paid = Take(hand.sitNo, stakes.passFee);
        move.received = Give(lastToLay, move.paid.amount);
    }
    return move;
}

// The returned amount is what was really taken, and callers must pass on that one: with a fee of
// 50 and a stack of 30, only 30 changes hands.
Payment GapleRound::Take(int seat, Chips amount) {
    amount = std::min(amount, stacks[seat]);
    return {seat, amount, stacks[seat] -= amount};
}

Payment GapleRound::Give(int seat, Chips amount) {
    return {seat, amount, stacks[seat] += amount};
}

Chips GapleRound::Leave(int seat) {
    const GapleHand* hand = HandOf(seat);
    if (!hand)
        return 0;
    // A round that is already decided is settled with the seat still in it.
    Advance();
    if (!Finished())
        pot += Take(seat, stakes.pipStake * rules::CardUtil::TotalPips(hand->skipped)).amount;

    // The hand goes even when the round is finished, since the result keeps its own copy. A hand
    // removed before the turn shifts the later ones down by one, so the index follows.
    const auto position = std::size_t(hand - hands.data());
    hands.erase(hands.begin() + std::ptrdiff_t(position));
    if (position < turn)
        --turn;
    if (turn == hands.size())
        turn = 0;
    return std::exchange(stacks[seat], 0);
}

void GapleRound::Advance() {
    const auto ending = Ending();
    if (Finished() || !ending)
        return;
    result = GapleResult{*ending, hands};
    const std::vector<int> winners = rules::GapleWinners(hands, *ending);
    const int winningValue = HandOf(winners.front())->SkipValue();

    Chips lost = 0;
    for (const GapleHand& hand : hands) {
        // A seat below the winning value owes nothing. With a winning value of 4, a seat at 11 and
        // a pip stake of 10, it owes 70, or its whole stack if that is less.
        const int behind = std::max(0, hand.SkipValue() - winningValue);
        if (const Payment paid = Take(hand.sitNo, behind * stakes.pipStake); paid.amount > 0) {
            result->losers.push_back({hand.SkipValue(), behind, paid});
            lost += paid.amount;
        }
    }
    // The loop above has to finish first, since the winners share the sum of all the payments.
    for (std::size_t i = 0; i < winners.size(); ++i) {
        result->potShares.push_back(Give(winners[i], ShareOf(pot, i, winners.size())));
        result->winners.push_back({winningValue, 0, Give(winners[i], ShareOf(lost, i, winners.size()))});
    }
    // The fees stay, so ChipsOffStacks goes on counting the house's part.
    pot = 0;
}

} // namespace service
