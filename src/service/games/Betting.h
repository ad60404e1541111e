#pragma once

// The money of a round in which the seats bet in turn, one betting round after another: stacks and bets,
// whose turn it is, the pots that each betting round leaves, and at the end who is paid what. The round
// around it holds the cards and decides when a betting round opens and what the hands are worth.

#include "service/games/Pots.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace service {

// One pot of one betting round, once it has been decided.
struct Payout {
    int pot = 0; // The betting round.
    int side = 0;
    bool returned = false;
    std::vector<Payment> shares;
};

// `Player` has the fields seat, stack, bet, live and hasActed, of the types below.
template <class Player>
class Betting {
public:
    Betting() = default;
    // With the blind in front of each seat already.
    Betting(std::span<const Entrant> entrants, Chips blind) {
        for (const Entrant& entrant : entrants) {
            Player& player = players.emplace_back();
            player.seat = entrant.seat;
            player.stack = entrant.stack - blind;
            player.bet = blind;
        }
    }

    const Player* Find(int seat) const {
        const auto found = std::ranges::find(players, seat, &Player::seat);
        return found == players.end() ? nullptr : &*found;
    }
    Player& At(int seat) { return *std::ranges::find(players, seat, &Player::seat); }
    int LiveCount() const { return int(std::ranges::count_if(players, &Player::live)); }
    Chips Stack(int seat) const { return Find(seat) ? Find(seat)->stack : 0; }

    // The bets and the pots.
    Chips OffStacks() const {
        Chips total = 0;
        for (const Player& player : players)
            total += player.bet;
        for (const auto& sides : pots)
            for (const SidePot& side : sides)
                total += side.amount;
        return total;
    }

    bool IsTurnOf(int seat) const { return open && players[turn].seat == seat; }

    // `free` allows more than all-in and fold.
    BetOptions OptionsOf(int seat, bool free = true, bool canFold = true) const {
        if (!IsTurnOf(seat))
            return {};
        const Player& player = players[turn];
        const Chips toCall = highestBet - player.bet;
        return {.toCall = toCall,
                .minRaise = minRaise,
                .canCheck = free && toCall == 0,
                .canCall = free && toCall > 0 && toCall < player.stack,
                .canRaise = free && toCall + minRaise < player.stack && OthersCanBet(player),
                .canAllIn = true,
                .canFold = canFold};
    }

    // Where an amount is free, only the smallest is listed.
    static std::vector<BetAction> Offers(const BetOptions& options) {
        std::vector<BetAction> actions;
        const auto offer = [&](bool allowed, BetAction action) {
            if (allowed)
                actions.push_back(action);
        };
        offer(options.canCheck, {BetAction::Check});
        offer(options.canCall, {BetAction::Call});
        offer(options.canRaise, {BetAction::Raise, options.minRaise});
        offer(options.canAllIn, {BetAction::AllIn});
        offer(options.canFold, {BetAction::Fold});
        return actions;
    }

    // The bet of the seat whose turn it is. False, with nothing changed, for one that `options` do not allow.
    bool Bet(const BetAction& action, const BetOptions& options) {
        Player& player = players[turn];
        const auto putIn = [&](bool allowed, Chips amount) {
            if (allowed)
                PutIn(player, amount);
            return allowed;
        };
        bool done = false;
        switch (action.kind) {
        case BetAction::Check: done = options.canCheck; break;
        case BetAction::Call: done = putIn(options.canCall, options.toCall); break;
        case BetAction::Raise:
            done = action.raise >= minRaise && action.raise < player.stack - options.toCall &&
                   putIn(options.canRaise, options.toCall + action.raise);
            break;
        case BetAction::AllIn: done = putIn(options.canAllIn, player.stack); break;
        case BetAction::Fold:
            if (options.canFold)
                player.live = false;
            done = options.canFold;
            break;
        }
        player.hasActed = player.hasActed || done;
        return done;
    }

    // A betting round in which `highest` is to be matched.
    void Open(Chips highest, Chips smallestRaise) {
        highestBet = highest;
        minRaise = smallestRaise;
        turn = 0;
        open = true;
        MoveOn();
    }

    // Gives the turn to the next seat that has to act, or closes the betting round.
    void MoveOn() {
        for (std::size_t asked = 0; open && asked < players.size() && LiveCount() > 1; ++asked) {
            if (MustAct(players[turn]))
                return;
            turn = (turn + 1) % players.size();
        }
        open = false;
    }

    // The bets become the betting round's pots.
    void Collect() {
        std::vector<Wager> wagers;
        for (Player& player : players) {
            wagers.push_back({player.seat, std::exchange(player.bet, 0), player.live});
            player.hasActed = false;
        }
        pots.push_back(SplitIntoPots(wagers));
    }

    // The seat is out. What it has bet stays, except a bet that was collected unmatched; but the last seat
    // that is left takes everything, and then the betting is over: true.
    bool Leave(Player& player) {
        if (player.live && LiveCount() == 1) {
            player.stack += OffStacks();
            for (Player& each : players)
                each.bet = 0;
            pots.clear();
            open = false;
            return true;
        }
        for (auto& sides : pots)
            for (SidePot& side : sides)
                if (side.returned && side.contenders.front() == player.seat)
                    player.stack += std::exchange(side.amount, 0);
        player.live = false;
        MoveOn();
        return false;
    }

    // For a round whose phases include Betting, Collecting and Finished: passes the turn on while the seats
    // bet, and goes on to Collecting once the betting round has closed.
    template <class Phase>
    void MoveOn(Phase& phase) {
        if (phase != Phase::Betting)
            return;
        MoveOn();
        if (!open)
            phase = Phase::Collecting;
    }

    // Takes the seat out of a round that is not finished, as Leave does, and gives the chips that it takes
    // along, nothing for a seat that is not in the round. The round is finished when the seat was the last
    // one in; otherwise `moveOn` carries it on.
    template <class Phase>
    Chips TakeOut(int seat, Phase& phase, const auto& moveOn) {
        bool tookAll = false;
        Chips stack = 0;
        if (Find(seat)) {
            Player& player = At(seat);
            if (phase != Phase::Finished)
                tookAll = Leave(player);
            stack = std::exchange(player.stack, 0);
        }
        if (tookAll)
            phase = Phase::Finished;
        else
            moveOn();
        return stack;
    }

    // Pays every pot to the best of its contenders by `worth`, a value that orders hands.
    void Settle(const auto& worth) {
        for (int pot = 0; pot < std::ssize(pots); ++pot) {
            for (int side = 0; side < std::ssize(pots[pot]); ++side) {
                const SidePot& stake = pots[pot][side];
                if (stake.amount == 0)
                    continue;
                Payout payout{pot, side, stake.returned};
                const std::vector<int> winners = WinnersOf(stake, worth);
                for (const int seat : winners) {
                    const Chips share = ShareOf(stake.amount, payout.shares.size(), winners.size());
                    payout.shares.push_back({seat, share, At(seat).stack += share});
                }
                payouts.push_back(std::move(payout));
            }
        }
    }

    std::vector<Player> players;
    std::size_t turn = 0;
    // A betting round runs.
    bool open = false;
    Chips highestBet = 0;
    Chips minRaise = 0;
    // By betting round; one in which nobody bet has no pots.
    std::vector<std::vector<SidePot>> pots;
    std::vector<Payout> payouts;

private:
    bool OthersCanBet(const Player& player) const {
        return std::ranges::any_of(
            players, [&](const Player& other) { return &other != &player && other.live && other.stack > 0; });
    }

    bool MustAct(const Player& player) const {
        return player.live && player.stack > 0 &&
               (player.bet < highestBet || (!player.hasActed && OthersCanBet(player)));
    }

    void PutIn(Player& player, Chips amount) {
        player.stack -= amount;
        player.bet += amount;
        minRaise = std::max(minRaise, player.bet - highestBet);
        highestBet = std::max(highestBet, player.bet);
    }

    std::vector<int> WinnersOf(const SidePot& pot, const auto& worth) const {
        if (pot.returned)
            return pot.contenders;
        // A side pot whose contenders have all gone is played for by those who are left.
        const auto rank = [&](const Player& player) {
            return std::tuple(player.live, std::ranges::count(pot.contenders, player.seat) > 0,
                              worth(player));
        };
        const auto best = rank(std::ranges::max(players, {}, rank));
        std::vector<int> winners;
        for (const Player& player : players)
            if (rank(player) == best)
                winners.push_back(player.seat);
        return winners;
    }
};

} // namespace service
