#pragma once

// One hand of Hold'em without limit, in which every seat pays the same blind: two hole cards, betting, three
// community cards, betting, one, betting, one, betting, and the showdown. Each betting round makes pots of
// its own, with side pots and a returned bet, and the blinds belong to the first.

#include "core/Random.h"
#include "rules/TexasHand.h"
#include "service/games/Betting.h"

namespace service {

struct HoldemStakes {
    Chips blind = 0;
    // The smallest raise, unless a larger one has been made in the betting round.
    Chips minRaise = 0;
};

using HoldemAction = BetAction;

struct HoldemView {
    rules::Cards hole; // The seat's own, while it is in the hand.
    rules::Cards board;
    Chips stack = 0;
    Chips bet = 0;
    Chips pot = 0; // With the bets that are still in front of the seats.
    int opponents = 0;
    // Of the opponents, those who act after the seat in this betting round.
    int behind = 0;
    BetOptions options; // All off outside the seat's turn.
};

// Its `pot` is the betting round.
using HoldemPayout = Payout;

class HoldemRound {
public:
    using Action = HoldemAction;

    // Advance performs Collecting, Dealing and Opening; the seats perform the betting.
    enum class Phase { Betting, Collecting, Dealing, Opening, Finished };

    struct Player {
        int seat = 0;
        Chips stack = 0;
        Chips bet = 0;
        rules::Cards hole;
        bool live = true;
        bool hasActed = false; // In this betting round.
    };

    static constexpr int MaxPlayers = 9;
    static constexpr int HoleCards = 2;
    static constexpr int BoardCards = 5;
    static constexpr int Streets = 4;

    // Takes the blinds and deals. Two to nine entrants, in order of play, each able to pay; the deck gives
    // the hole cards one round of the table at a time, then the board.
    HoldemRound(HoldemStakes stakes, std::span<const Entrant> entrants, std::span<const rules::RMCard> deck);

    bool Finished() const { return phase == Phase::Finished; }
    std::vector<int> ToAct() const;
    void Advance();
    std::vector<Action> LegalActions(int seat) const { return betting.Offers(OptionsOf(seat)); }
    bool Apply(int seat, const Action& action);
    // A check where it costs nothing, else a fold.
    Action DefaultAction(int seat) const;
    // The seat folds. What it has bet stays, except a bet that was collected unmatched.
    Chips Leave(int seat);
    Chips Stack(int seat) const { return betting.Stack(seat); }
    Chips ChipsOffStacks() const { return Finished() ? 0 : betting.OffStacks(); }
    HoldemView ViewOf(int seat) const;

    Phase CurrentPhase() const { return phase; }
    const std::vector<Player>& Players() const { return betting.players; }
    const Player* Find(int seat) const { return betting.Find(seat); }
    int LiveCount() const { return betting.LiveCount(); }
    // The community cards dealt so far.
    rules::Cards Board() const { return {board.begin(), board.begin() + boardDealt}; }
    // The betting round that is running, or the last one.
    int Street() const;
    BetOptions OptionsOf(int seat) const { return betting.OptionsOf(seat); }
    // One entry for each betting round that has been collected; one in which nobody bet has no pots.
    const std::vector<std::vector<SidePot>>& Pots() const { return betting.pots; }
    // Once finished, in the order of Pots.
    const std::vector<HoldemPayout>& Payouts() const { return betting.payouts; }
    // Whether the hands are shown: more than one seat stayed to the end.
    bool IsShowdown() const { return Finished() && LiveCount() > 1; }
    rules::PokerStrength StrengthOf(const Player& player) const;

private:
    void MoveOn();
    void Collect();
    void Deal();

    HoldemStakes stakes;
    Betting<Player> betting;
    rules::Cards board;
    int boardDealt = 0;
    Phase phase = Phase::Betting;
};

static_assert(Round<HoldemRound>);

struct Personality;

// How a computer player acts at its turn.
HoldemAction Decide(const HoldemView& view, const Personality& personality, core::Random& random);

} // namespace service
