#include "service/games/QiuQiuRound.h"

#include <tuple>
#include <utility>

namespace service {
namespace {

using namespace rules::CardUtil;

constexpr int FirstDeal = 3;
constexpr int FullHand = std::tuple_size_v<rules::QiuHand>;

} // namespace

QiuQiuRound::QiuQiuRound(QiuQiuStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck)
    : stakes(stakes) {
    for (const Entrant& entrant : entrants) {
        const auto tiles = rules::ToQiuHand(deck.subspan(players.size() * FullHand));
        players.push_back({entrant.seat, entrant.stack - stakes.blind, stakes.blind, tiles});
    }
}

const QiuQiuRound::Player* QiuQiuRound::Find(int seat) const {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    return found == players.end() ? nullptr : &*found;
}

QiuQiuRound::Player& QiuQiuRound::At(int seat) {
    return *std::ranges::find(players, seat, &Player::seat);
}

int QiuQiuRound::LiveCount() const {
    return int(std::ranges::count_if(players, &Player::live));
}

Chips QiuQiuRound::Stack(int seat) const {
    return Find(seat) ? Find(seat)->stack : 0;
}

Chips QiuQiuRound::ChipsOffStacks() const {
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

std::vector<int> QiuQiuRound::ToAct() const {
    std::vector<int> seats;
    for (const Player& player : players)
        if (IsTurnOf(player.seat) || (phase == Phase::Arranging && player.live && !player.hasActed))
            seats.push_back(player.seat);
    return seats;
}

bool QiuQiuRound::IsTurnOf(int seat) const {
    return phase == Phase::Betting && players[turn].seat == seat;
}

bool QiuQiuRound::OthersCanBet(const Player& player) const {
    return std::ranges::any_of(
        players, [&](const Player& other) { return &other != &player && other.live && other.stack > 0; });
}

bool QiuQiuRound::MustAct(const Player& player) const {
    return player.live && player.stack > 0 &&
           (player.bet < highestBet || (!player.hasActed && OthersCanBet(player)));
}

BetOptions QiuQiuRound::OptionsOf(int seat) const {
    if (!IsTurnOf(seat))
        return {};
    const Player& player = players[turn];
    const Chips toCall = highestBet - player.bet;
    const bool free = stakes.rule == BetRule::NoRule || stakes.rule == BetRule::Custom;
    return {.toCall = toCall,
            .minRaise = minRaise,
            .canCheck = free && toCall == 0,
            .canCall = free && toCall > 0 && toCall < player.stack,
            .canRaise = free && toCall + minRaise < player.stack && OthersCanBet(player),
            .canAllIn = true,
            .canFold = stakes.rule != BetRule::AllInOnly};
}

QiuQiuView QiuQiuRound::ViewOf(int seat) const {
    const Player* player = Find(seat);
    if (!player || !player->live)
        return {.pot = ChipsOffStacks(), .opponents = LiveCount()};
    return {.tiles = {player->tiles.begin(), player->tiles.begin() + tilesDealt},
            .arranging = phase == Phase::Arranging,
            .stack = player->stack,
            .bet = player->bet,
            .pot = ChipsOffStacks(),
            .opponents = LiveCount() - 1,
            .options = OptionsOf(seat)};
}

std::vector<QiuQiuAction> QiuQiuRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    if (phase == Phase::Arranging && std::ranges::count(ToAct(), seat)) {
        const auto [a, b, c, d] = Find(seat)->tiles;
        for (const rules::QiuHand& split : {rules::QiuHand{a, b, c, d}, {a, c, b, d}, {a, d, b, c}})
            actions.push_back({.kind = Action::Arrange, .tiles = split});
    }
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

QiuQiuAction QiuQiuRound::DefaultAction(int seat) const {
    if (phase == Phase::Arranging && Find(seat))
        return {.kind = Action::Arrange, .tiles = BestPairCombo(Find(seat)->tiles)};
    const BetOptions options = OptionsOf(seat);
    return {options.canCheck ? Action::Check : options.canFold ? Action::Fold : Action::AllIn};
}

bool QiuQiuRound::Apply(int seat, const Action& action) {
    if (!std::ranges::count(ToAct(), seat))
        return false;
    Player& player = At(seat);
    if (!(action.kind == Action::Arrange ? Arrange(player, action.tiles) : Bet(player, action)))
        return false;
    player.hasActed = true;
    MoveOn();
    return true;
}

bool QiuQiuRound::Arrange(Player& player, const rules::QiuHand& tiles) {
    if (phase != Phase::Arranging || !std::ranges::is_permutation(tiles, player.tiles))
        return false;
    player.tiles = FixIndex(tiles);
    return true;
}

bool QiuQiuRound::Bet(Player& player, const Action& action) {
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
    case Action::Fold:
        if (options.canFold)
            player.live = false;
        return options.canFold;
    default: return false;
    }
}

void QiuQiuRound::PutIn(Player& player, Chips amount) {
    player.stack -= amount;
    player.bet += amount;
    minRaise = std::max(minRaise, player.bet - highestBet);
    highestBet = std::max(highestBet, player.bet);
}

// After a seat has acted or left: passes the turn on, or ends the phase.
void QiuQiuRound::MoveOn() {
    if (phase == Phase::Arranging && (LiveCount() < 2 || ToAct().empty()))
        phase = Phase::Opening;
    if (phase == Phase::Dealing && LiveCount() < 2)
        phase = Phase::Opening;
    if (phase != Phase::Betting)
        return;
    for (std::size_t asked = 0; asked < players.size() && LiveCount() > 1; ++asked) {
        if (MustAct(players[turn]))
            return;
        turn = (turn + 1) % players.size();
    }
    phase = Phase::Collecting;
}

Chips QiuQiuRound::Leave(int seat) {
    if (!Find(seat))
        return 0;
    Player& player = At(seat);
    if (Finished())
        return std::exchange(player.stack, 0);

    if (player.live && LiveCount() == 1) {
        player.stack += ChipsOffStacks();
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

void QiuQiuRound::Advance() {
    switch (phase) {
    case Phase::Collecting: return Collect();
    case Phase::Dealing: return Deal();
    case Phase::Opening: return Settle();
    default: return;
    }
}

void QiuQiuRound::Collect() {
    std::vector<Wager> wagers;
    for (Player& player : players) {
        wagers.push_back({player.seat, std::exchange(player.bet, 0), player.live});
        player.hasActed = false;
    }
    pots.push_back(SplitIntoPots(wagers));
    phase = tilesDealt < FullHand ? Phase::Dealing : Phase::Arranging;
    MoveOn();
}

void QiuQiuRound::Deal() {
    tilesDealt = tilesDealt == 0 ? FirstDeal : FullHand;
    highestBet = 0;
    minRaise = stakes.minRaise;
    turn = 0;
    phase = Phase::Betting;
    MoveOn();
}

std::vector<int> QiuQiuRound::WinnersOf(const SidePot& pot) const {
    if (pot.returned)
        return pot.contenders;
    // A side pot whose contenders have all gone is played for by those who are left.
    const auto rank = [&](const Player& player) {
        return std::tuple(player.live, std::ranges::count(pot.contenders, player.seat),
                          GetScore(player.tiles));
    };
    const auto best = rank(std::ranges::max(players, {}, rank));
    std::vector<int> winners;
    for (const Player& player : players)
        if (rank(player) == best)
            winners.push_back(player.seat);
    return winners;
}

void QiuQiuRound::Settle() {
    for (int pot = 0; pot < std::ssize(pots); ++pot) {
        for (int side = 0; side < std::ssize(pots[pot]); ++side) {
            const SidePot& stake = pots[pot][side];
            if (stake.amount == 0)
                continue;
            QiuQiuPayout payout{pot, side, stake.returned};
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
