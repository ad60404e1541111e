#include "service/games/HoldemRound.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace service {
namespace {

constexpr int Flop = 3;

} // namespace

HoldemRound::HoldemRound(HoldemStakes stakes, std::span<const Entrant> entrants,
                         std::span<const rules::RMCard> deck)
    : stakes(stakes), highestBet(stakes.blind), minRaise(stakes.minRaise) {
    const std::size_t count = entrants.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entrant& entrant = entrants[i];
        players.push_back({.seat = entrant.seat,
                           .stack = entrant.stack - stakes.blind,
                           .bet = stakes.blind,
                           .hole = {deck[i], deck[count + i]}});
    }
    const auto rest = deck.subspan(HoleCards * count, BoardCards);
    board.assign(rest.begin(), rest.end());
    MoveOn();
}

const HoldemRound::Player* HoldemRound::Find(int seat) const {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    return found == players.end() ? nullptr : &*found;
}

HoldemRound::Player& HoldemRound::At(int seat) {
    return *std::ranges::find(players, seat, &Player::seat);
}

int HoldemRound::LiveCount() const {
    return int(std::ranges::count_if(players, &Player::live));
}

int HoldemRound::Street() const {
    return boardDealt == 0 ? 0 : boardDealt - Flop + 1;
}

Chips HoldemRound::Stack(int seat) const {
    return Find(seat) ? Find(seat)->stack : 0;
}

Chips HoldemRound::ChipsOffStacks() const {
    if (Finished())
        return 0;
    Chips total = 0;
    for (const Player& player : players)
        total += player.bet;
    for (const auto& sides : pots)
        for (const SidePot& side : sides)
            total += side.amount;
    return total;
}

std::vector<int> HoldemRound::ToAct() const {
    if (phase != Phase::Betting)
        return {};
    return {players[turn].seat};
}

bool HoldemRound::IsTurnOf(int seat) const {
    return phase == Phase::Betting && players[turn].seat == seat;
}

bool HoldemRound::OthersCanBet(const Player& player) const {
    return std::ranges::any_of(
        players, [&](const Player& other) { return &other != &player && other.live && other.stack > 0; });
}

bool HoldemRound::MustAct(const Player& player) const {
    return player.live && player.stack > 0 &&
           (player.bet < highestBet || (!player.hasActed && OthersCanBet(player)));
}

BetOptions HoldemRound::OptionsOf(int seat) const {
    if (!IsTurnOf(seat))
        return {};
    const Player& player = players[turn];
    const Chips toCall = highestBet - player.bet;
    return {.toCall = toCall,
            .minRaise = minRaise,
            .canCheck = toCall == 0,
            .canCall = toCall > 0 && toCall < player.stack,
            .canRaise = toCall + minRaise < player.stack && OthersCanBet(player),
            .canAllIn = true,
            .canFold = true};
}

HoldemView HoldemRound::ViewOf(int seat) const {
    const Player* player = Find(seat);
    if (!player || !player->live)
        return {.board = Board(), .pot = ChipsOffStacks(), .opponents = LiveCount()};
    int behind = 0;
    if (IsTurnOf(seat))
        for (std::size_t i = turn + 1; i < players.size(); ++i)
            behind += players[i].live ? 1 : 0;
    return {.hole = player->hole,
            .board = Board(),
            .stack = player->stack,
            .bet = player->bet,
            .pot = ChipsOffStacks(),
            .opponents = LiveCount() - 1,
            .behind = behind,
            .options = OptionsOf(seat)};
}

std::vector<HoldemAction> HoldemRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    const BetOptions options = OptionsOf(seat);
    const auto offer = [&](bool allowed, Action action) {
        if (allowed)
            actions.push_back(action);
    };
    offer(options.canCheck, {Action::Check});
    offer(options.canCall, {Action::Call});
    offer(options.canRaise, {Action::Raise, options.minRaise});
    offer(options.canAllIn, {Action::AllIn});
    offer(options.canFold, {Action::Fold});
    return actions;
}

HoldemAction HoldemRound::DefaultAction(int seat) const {
    return {OptionsOf(seat).canCheck ? Action::Check : Action::Fold};
}

bool HoldemRound::Apply(int seat, const Action& action) {
    if (!IsTurnOf(seat))
        return false;
    Player& player = At(seat);
    if (!Bet(player, action))
        return false;
    player.hasActed = true;
    MoveOn();
    return true;
}

bool HoldemRound::Bet(Player& player, const Action& action) {
    const BetOptions options = OptionsOf(player.seat);
    const auto putIn = [&](bool allowed, Chips amount) {
        if (allowed)
            PutIn(player, amount);
        return allowed;
    };
    switch (action.kind) {
    case Action::Check: return options.canCheck;
    case Action::Call: return putIn(options.canCall, options.toCall);
    case Action::Raise:
        return action.raise >= minRaise && action.raise < player.stack - options.toCall &&
               putIn(options.canRaise, options.toCall + action.raise);
    case Action::AllIn: return putIn(options.canAllIn, player.stack);
    case Action::Fold: player.live = false; return true;
    default: return false;
    }
}

void HoldemRound::PutIn(Player& player, Chips amount) {
    player.stack -= amount;
    player.bet += amount;
    minRaise = std::max(minRaise, player.bet - highestBet);
    highestBet = std::max(highestBet, player.bet);
}

// After a seat has acted or left: passes the turn on, or ends the betting round.
void HoldemRound::MoveOn() {
    if (phase != Phase::Betting)
        return;
    for (std::size_t asked = 0; asked < players.size() && LiveCount() > 1; ++asked) {
        if (MustAct(players[turn]))
            return;
        turn = (turn + 1) % players.size();
    }
    phase = Phase::Collecting;
}

Chips HoldemRound::Leave(int seat) {
    if (!Find(seat))
        return 0;
    Player& player = At(seat);
    if (Finished())
        return std::exchange(player.stack, 0);

    if (player.live && LiveCount() == 1) {
        player.stack += ChipsOffStacks();
        for (Player& other : players)
            other.bet = 0;
        pots.clear();
        phase = Phase::Finished;
    } else {
        for (auto& sides : pots)
            for (SidePot& side : sides)
                if (side.returned && side.contenders.front() == seat)
                    player.stack += std::exchange(side.amount, 0);
        player.live = false;
        MoveOn();
    }
    return std::exchange(player.stack, 0);
}

void HoldemRound::Advance() {
    switch (phase) {
    case Phase::Collecting: return Collect();
    case Phase::Dealing: return Deal();
    case Phase::Opening: return Settle();
    default: return;
    }
}

void HoldemRound::Collect() {
    std::vector<Wager> wagers;
    for (Player& player : players) {
        wagers.push_back({player.seat, std::exchange(player.bet, 0), player.live});
        player.hasActed = false;
    }
    pots.push_back(SplitIntoPots(wagers));
    phase = LiveCount() > 1 && boardDealt < BoardCards ? Phase::Dealing : Phase::Opening;
}

void HoldemRound::Deal() {
    boardDealt = boardDealt == 0 ? Flop : boardDealt + 1;
    highestBet = 0;
    minRaise = stakes.minRaise;
    turn = 0;
    phase = Phase::Betting;
    MoveOn();
}

rules::PokerStrength HoldemRound::StrengthOf(const Player& player) const {
    return rules::StrengthOf(rules::MaskOf(player.hole) | rules::MaskOf(Board()));
}

std::vector<int> HoldemRound::WinnersOf(const SidePot& pot) const {
    if (pot.returned)
        return pot.contenders;
    // A side pot whose contenders have all gone is played for by those who are left.
    const auto rank = [&](const Player& player) {
        return std::tuple(player.live, std::ranges::count(pot.contenders, player.seat) > 0,
                          StrengthOf(player));
    };
    const auto best = rank(std::ranges::max(players, {}, rank));
    std::vector<int> winners;
    for (const Player& player : players)
        if (rank(player) == best)
            winners.push_back(player.seat);
    return winners;
}

void HoldemRound::Settle() {
    for (int street = 0; street < std::ssize(pots); ++street) {
        for (int side = 0; side < std::ssize(pots[street]); ++side) {
            const SidePot& stake = pots[street][side];
            if (stake.amount == 0)
                continue;
            HoldemPayout payout{street, side, stake.returned};
            const std::vector<int> winners = WinnersOf(stake);
            for (const int seat : winners) {
                const Chips share = ShareOf(stake.amount, payout.shares.size(), winners.size());
                payout.shares.push_back({seat, share, At(seat).stack += share});
            }
            payouts.push_back(std::move(payout));
        }
    }
    phase = Phase::Finished;
}

} // namespace service
