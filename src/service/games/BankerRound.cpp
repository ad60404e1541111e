/*
 * Runs a round as a state machine over hands that are fixed from the start: the constructor hands
 * out the tiles and takes the blinds, and the deals only reveal more. Advance moves the phases
 * that wait for nobody, Apply takes the seats' answers in Betting and Ready, and an empty ToAct
 * ends either of these. Settle turns the stakes into claims against the bank, pays them and
 * records the hands. Seats are not erased when they leave, so their stacks and tiles are still
 * there for the settlement.
 */
#include "service/games/BankerRound.h"

#include <utility>

namespace service {
namespace {

using namespace rules::CardUtil;

constexpr int QiuHandSize = 4;
constexpr int CemeHandSize = 2;

// Moves `next` along, so that successive calls take successive tiles. Places beyond `size`, or
// beyond the end of a short deck, stay hiddenTile.
rules::QiuHand HandFrom(std::span<const int> deck, std::size_t& next, int size) {
    rules::QiuHand tiles{rules::hiddenTile, rules::hiddenTile, rules::hiddenTile, rules::hiddenTile};
    for (int tile = 0; tile < size && next < deck.size(); ++tile)
        tiles[tile] = deck[next++];
    return tiles;
}

} // namespace

BankerRound::BankerRound(BankerStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck,
                         int banker)
    : stakes(std::move(stakes)), banker(banker) {
    std::size_t next = 0;
    for (const Entrant& entrant : entrants) {
        // The parameter hides the member and has been moved from, hence `this->stakes`.
        const Chips blind = entrant.seat == banker ? 0 : this->stakes.blind;
        players.push_back({entrant.seat, entrant.stack - blind, blind, HandFrom(deck, next, HandSize())});
    }
    houseTiles = HandFrom(deck, next, HandSize());
}

int BankerRound::HandSize() const {
    return stakes.game == BankerGame::BQiu ? QiuHandSize : CemeHandSize;
}

const BankerRound::Player* BankerRound::Find(int seat) const {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    return found == players.end() ? nullptr : &*found;
}

// The seat must be in the round, as the search result is dereferenced unchecked; callers go
// through ToAct, Find or the test for House first.
BankerRound::Player& BankerRound::At(int seat) {
    return *std::ranges::find(players, seat, &Player::seat);
}

const rules::QiuHand& BankerRound::TilesOf(int seat) const {
    return seat == House ? houseTiles : Find(seat)->tiles;
}

Chips BankerRound::Stack(int seat) const {
    return Find(seat) ? Find(seat)->stack : 0;
}

// Until the settlement houseGain is 0 and the stakes make up the total; after it the stakes are 0
// and only the house's gain is left, negative if it paid out more.
Chips BankerRound::ChipsOffStacks() const {
    Chips total = houseGain;
    for (const Player& player : players)
        total += player.stake;
    return total;
}

std::array<Chips, BankerRound::BetCount> BankerRound::Bets() const {
    std::array<Chips, BetCount> bets{};
    for (int bet = 0; bet < BetCount; ++bet)
        bets[bet] = stakes.bet * (bet + 1);
    return bets;
}

// Only while the stack could not pay the largest bet.
bool BankerRound::CanAllIn(int seat) const {
    const Player* player = Find(seat);
    // With a bet of 100 the largest is 400: a stack of 250 may go all-in, one of 400 may not,
    // since it can pay the fourth bet.
    return player && player->stack > 0 && player->stack < Bets().back();
}

bool BankerRound::ReadiesByHand(const Player& player) const {
    if (stakes.game == BankerGame::BQiu)
        return true;
    return std::ranges::count(stakes.pirit, player.seat) > 0;
}

// Empty in every phase but Betting and Ready. The banker does not bet, but is asked in the ready
// phase like the others.
std::vector<int> BankerRound::ToAct() const {
    std::vector<int> seats;
    for (const Player& player : players) {
        const bool asked = phase == Phase::Betting ? player.seat != banker
                           : phase == Phase::Ready ? ReadiesByHand(player)
                                                   : false;
        if (asked && player.live && !player.hasActed)
            seats.push_back(player.seat);
    }
    return seats;
}

std::vector<BankerAction> BankerRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    if (!std::ranges::count(ToAct(), seat))
        return actions;
    if (phase == Phase::Ready) {
        const auto [a, b, c, d] = Find(seat)->tiles;
        if (stakes.game == BankerGame::BCeme)
            return {{Action::Ready}};
        // Four tiles form two pairs in just three ways, as the first tile can go with any of the
        // other three.
        for (const rules::QiuHand& split : {rules::QiuHand{a, b, c, d}, {a, c, b, d}, {a, d, b, c}})
            actions.push_back({Action::Ready, 0, split});
        return actions;
    }
    actions.push_back({Action::Bet, Action::Check});
    for (int bet = 0; bet < BetCount; ++bet)
        if (Bets()[bet] <= Stack(seat))
            actions.push_back({Action::Bet, bet + 1});
    if (CanAllIn(seat))
        actions.push_back({Action::Bet, Action::AllIn});
    return actions;
}

BankerAction BankerRound::DefaultAction(int seat) const {
    if (phase == Phase::Ready && Find(seat))
        return {Action::Ready, 0, BestPairCombo(Find(seat)->tiles)};
    return {Action::Bet, Action::Check};
}

bool BankerRound::Apply(int seat, const Action& action) {
    if (!std::ranges::count(ToAct(), seat))
        return false;
    Player& player = At(seat);
    // ToAct was not empty, so the phase is Betting or Ready. Bet and Ready change nothing when
    // they refuse.
    const bool accepted = phase == Phase::Betting
                              ? action.kind == Action::Bet && Bet(player, action.choice)
                              : action.kind == Action::Ready && Ready(player, action.tiles);
    if (!accepted)
        return false;
    // Must come before ToAct is asked again, or this seat would still be awaited and the phase
    // would never end.
    player.hasActed = true;
    if (ToAct().empty())
        phase = phase == Phase::Betting ? Phase::LastDeal : Phase::Opening;
    return true;
}

bool BankerRound::Bet(Player& player, int choice) {
    Chips amount = 0;
    // With bets of 100 to 400 and a stack of 250, choice 2 puts in 200, choice 3 is refused and
    // all-in puts in 250. A check passes through with an amount of 0.
    if (choice == Action::AllIn && CanAllIn(player.seat))
        amount = player.stack;
    else if (choice >= 1 && choice <= BetCount && Bets()[choice - 1] <= player.stack)
        amount = Bets()[choice - 1];
    else if (choice != Action::Check)
        return false;
    player.stack -= amount;
    // Adds to the blind, which is already in the stake: a blind of 50 and a bet of 200 make 250.
    player.stake += amount;
    return true;
}

bool BankerRound::Ready(Player& player, const rules::QiuHand& split) {
    if (stakes.game == BankerGame::BCeme)
        return true;
    // A split may only reorder the seat's own tiles, never bring in others.
    if (!std::ranges::is_permutation(split, player.tiles))
        return false;
    player.tiles = FixIndex(split);
    return true;
}

Chips BankerRound::Leave(int seat) {
    if (!Find(seat))
        return 0;
    Player& player = At(seat);
    // Empties the stack, so a second call gives 0. A seat that left earlier has to be asked again
    // here to get its chips.
    if (Finished())
        return std::exchange(player.stack, 0);
    // A check changes nothing, and the opening splits at its best every hand that nobody split.
    player.live = false;
    // The leaver may have been the last one awaited. The phase is tested first because ToAct is
    // also empty in the other phases, and a leave during FirstDeal would otherwise jump to
    // Opening.
    if (phase == Phase::Betting || phase == Phase::Ready)
        if (ToAct().empty())
            phase = phase == Phase::Betting ? Phase::LastDeal : Phase::Opening;
    return 0;
}

void BankerRound::Advance() {
    switch (phase) {
    case Phase::FirstDeal:
    case Phase::LastDeal: return Deal();
    case Phase::Opening: return Settle();
    default: return;
    }
}

void BankerRound::Deal() {
    // Read before the phase changes below. Bandar Ceme shows one tile, then two; Bandar QiuQiu
    // three, or two for VIP, then four.
    const bool first = phase == Phase::FirstDeal;
    if (first)
        tilesDealt = stakes.game == BankerGame::BCeme ? 1 : stakes.vip ? 2 : 3;
    else
        tilesDealt = HandSize();
    // The same flag serves both phases, and Settle later reads it as "has split by hand".
    for (Player& player : players)
        player.hasActed = false;
    phase = first ? Phase::Betting : Phase::Ready;
    // The new phase must be set by now, as ToAct answers for the current one. Bandar Ceme with no
    // seat in `pirit` goes straight on to Opening.
    if (ToAct().empty())
        phase = first ? Phase::LastDeal : Phase::Opening;
}

rules::BankerResult BankerRound::ResultOf(const Player& player) const {
    const rules::QiuHand& bank = TilesOf(banker);
    if (stakes.game == BankerGame::BQiu)
        return rules::BQiuResult(player.tiles, BestPairCombo(bank));
    return rules::BCemeResult(rules::CemeHandOf(player.tiles[0], player.tiles[1]),
                              rules::CemeHandOf(bank[0], bank[1]), CemeMultiples);
}

void BankerRound::Settle() {
    // A hand that nobody split, the house's or that of a seat which left, is split at its best.
    if (stakes.game == BankerGame::BQiu) {
        // The splits have to be final before ResultOf compares any hands below.
        houseTiles = BestPairCombo(houseTiles);
        for (Player& player : players)
            if (!player.hasActed)
                player.tiles = BestPairCombo(player.tiles);
    }
    // Both lists share their order, so the settlement's results at an index belong to the claimant
    // there. The pointers hold because `players` does not grow.
    std::vector<Player*> claimants;
    std::vector<rules::BankClaim> claims;
    for (Player& player : players)
        if (player.seat != banker) {
            claimants.push_back(&player);
            claims.push_back({player.stake, ResultOf(player)});
        }
    Player* bank = banker == House ? nullptr : &At(banker);
    // The house has no stack, so -1 is passed in its place.
    const rules::BankSettlement settlement = rules::SettleBank(bank ? bank->stack : -1, claims);

    for (std::size_t claim = 0; claim < claims.size(); ++claim) {
        Player& player = *claimants[claim];
        player.stack += settlement.returned[claim];
        hands.push_back({player.seat, player.tiles, claims[claim].result, player.stake, settlement.won[claim],
                         settlement.returned[claim], player.stack});
        // Cleared only after the hand has been recorded with it; left standing, it would be
        // counted again by ChipsOffStacks.
        player.stake = 0;
    }
    if (bank)
        bank->stack += settlement.bankerGain;
    else
        houseGain += settlement.bankerGain;
    // Comes after the gain has been booked, so that a banking seat's final stack is recorded.
    hands.push_back({banker, TilesOf(banker), {}, 0, settlement.bankerGain, 0, bank ? bank->stack : 0});
    phase = Phase::Finished;
}

BankerView BankerRound::ViewOf(int seat) const {
    const Player* player = Find(seat);
    // A seat that has left sees no more than a stranger: just the game.
    if (!player || !player->live)
        return {.game = stakes.game};
    const bool asked = std::ranges::count(ToAct(), seat) > 0;
    return {.game = stakes.game,
            .tiles = {player->tiles.begin(), player->tiles.begin() + tilesDealt},
            .banker = seat == banker,
            .betting = asked && phase == Phase::Betting,
            .readying = asked && phase == Phase::Ready,
            .stack = player->stack,
            .stake = player->stake,
            .bets = Bets(),
            .canAllIn = CanAllIn(seat)};
}

} // namespace service
