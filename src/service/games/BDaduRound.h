#pragma once

// One round of Bandar Dadu against the house: every place at the table, seat or spectator, may bet on the
// board until the betting closes, and then three dice that were thrown beforehand decide each bet. The house
// takes the stakes that lose and pays the others as the board's table says.

#include "core/Random.h"
#include "rules/DiceBets.h"
#include "service/games/Round.h"

#include <map>

namespace service {

struct BDaduStakes {
    // The chips a bet may be made of, smallest first.
    std::vector<Chips> chipValues;
};

// From the smallest buy-in: a tenth of it, and 2, 4, 6, 8 and 10 times that.
BDaduStakes BDaduStakesOf(Chips buyMin);

// Kind and stake 0 close the place's betting for this round.
struct BDaduBet {
    int kind = rules::DiceBet::None;
    Chips stake = 0;

    bool IsPass() const { return kind == rules::DiceBet::None && stake == 0; }
    bool operator==(const BDaduBet&) const = default;
};

struct BDaduPlacedBet {
    int place = 0;
    BDaduBet bet;
    Chips stackAfter = 0;
};

struct BDaduWinning {
    int place = 0;
    int kind = 0;
    Chips stake = 0;
    // The stake with what it won.
    Chips returned = 0;
    Chips stackAfter = 0;
};

struct BDaduResult {
    rules::DiceRoll roll;
    Chips taken = 0;
    // Each once, in the order of the board.
    std::vector<int> losingKinds;
    Chips paid = 0;
    // In the order in which the house pays them: by kind, and within one by the order of the bets.
    std::vector<BDaduWinning> winnings;
};

struct BDaduView {
    bool open = false;
    Chips stack = 0;
    int betsLeft = 0;
    std::vector<Chips> chipValues;
    std::vector<int> kindsTaken; // The place's own.
};

class BDaduRound {
public:
    using Action = BDaduBet;

    static constexpr int MaxPlayers = 45;

    // `roll` stays hidden until the betting closes. An entrant with VIP time may bet three times, the others
    // once.
    BDaduRound(BDaduStakes stakes, std::span<const Entrant> entrants, rules::DiceRoll roll);

    bool Finished() const { return result.has_value(); }
    // The places that may still bet.
    std::vector<int> ToAct() const;
    // Closes the betting and settles every bet.
    void Advance();
    // A pass, and every bet that the place could still make.
    std::vector<Action> LegalActions(int place) const;
    bool Apply(int place, const Action& action);
    Action DefaultAction(int) const { return {}; }
    // A guest joins the betting with its stack, before the dice are seen.
    bool Enter(Entrant guest);
    // Before the dice are seen, the place takes its bets back with it. (A room keeps a leaver's place in the
    // round instead, and settles its bets.)
    Chips Leave(int place);
    Chips Stack(int place) const;
    // Chips that a place brings to the table while the round runs, until it is settled. False, with nothing
    // done, once it is, or for a place that is not in it.
    bool AddChips(int place, Chips amount);
    // The stakes not yet decided, and what the house has won, less what it has paid.
    Chips ChipsOffStacks() const;
    BDaduView ViewOf(int place) const;

    // What the house has won so far, or lost when below 0.
    Chips HouseGain() const { return result ? result->taken - result->paid : 0; }
    int BetsAllowed(int place) const;
    const std::vector<BDaduPlacedBet>& Bets() const { return bets; }
    const std::optional<BDaduResult>& Result() const { return result; }

private:
    struct Player {
        Chips stack = 0;
        bool vip = false;
        bool done = false;
    };

    bool MayBet(int place, const Player& player) const;
    int BetsOf(int place) const;
    bool HasBetOn(int place, int kind) const;

    BDaduStakes stakes;
    rules::DiceRoll roll;
    std::map<int, Player> players;
    std::vector<BDaduPlacedBet> bets;
    std::optional<BDaduResult> result;
};

static_assert(GuestRound<BDaduRound>);

struct Personality;

// Some computer players bet every round and some seldom; most on the even bets, and a few on the long shots.
BDaduBet Decide(const BDaduView& view, const Personality& personality, core::Random& random);

} // namespace service
