#pragma once

// One round of QiuQiu: an equal blind, three tiles, betting, the fourth tile, betting, arranging and opening.
// The blinds and each betting round make a pot of their own, with its own side pots.

#include "core/Random.h"
#include "rules/QiuHand.h"
#include "service/games/Betting.h"

namespace service {

// Custom leaves the choice to the room's admin, and plays as NoRule until then. The numbers are those
// of protocol::EnumBetRule, which the rounds cannot see, being free of Qt.
enum class BetRule { NoRule, AllInFold, AllInOnly, Custom };

struct QiuQiuStakes {
    Chips blind = 0;
    Chips minRaise = 0;
    BetRule rule = BetRule::NoRule;
};

struct QiuQiuAction {
    enum Kind { Check, Call, Raise, AllIn, Fold, Arrange };

    Kind kind = Check;
    Chips raise = 0; // On top of the call.
    rules::QiuHand tiles{};
};

struct QiuQiuView {
    std::vector<int> tiles; // The seat's own.
    bool arranging = false;
    Chips stack = 0;
    Chips bet = 0;
    Chips pot = 0; // With the bets that are still in front of the seats.
    int opponents = 0;
    BetOptions options; // All off outside the seat's turn.
};

using QiuQiuPayout = Payout;

class QiuQiuRound {
public:
    using Action = QiuQiuAction;

    // Advance performs Collecting, Dealing and Opening; the seats perform the others.
    enum class Phase { Collecting, Dealing, Betting, Arranging, Opening, Finished };

    struct Player {
        int seat = 0;
        Chips stack = 0;
        Chips bet = 0;
        rules::QiuHand tiles{}; // All four from the start, whether or not they have been dealt yet.
        bool live = true;
        bool hasActed = false; // In this betting round; while arranging, whether the seat is ready.
    };

    static constexpr int MaxPlayers = 7;

    // Takes the blinds. Two to seven entrants, in order of play, each able to pay; four tiles of the deck
    // each.
    QiuQiuRound(QiuQiuStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return phase == Phase::Finished; }
    std::vector<int> ToAct() const;
    void Advance();
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, const Action& action);
    Action DefaultAction(int seat) const;
    // The seat folds. What it has bet stays, except a bet that was collected unmatched.
    Chips Leave(int seat);
    Chips Stack(int seat) const { return betting.Stack(seat); }
    Chips ChipsOffStacks() const { return Finished() ? 0 : betting.OffStacks(); }
    QiuQiuView ViewOf(int seat) const;

    Phase CurrentPhase() const { return phase; }
    const std::vector<Player>& Players() const { return betting.players; }
    const Player* Find(int seat) const { return betting.Find(seat); }
    int LiveCount() const { return betting.LiveCount(); }
    int TilesDealt() const { return tilesDealt; }
    BetOptions OptionsOf(int seat) const;
    // By betting round, the blinds being the first; one in which nobody bet has no side pots.
    const std::vector<std::vector<SidePot>>& Pots() const { return betting.pots; }
    // Once finished, in the order of Pots.
    const std::vector<QiuQiuPayout>& Payouts() const { return betting.payouts; }

private:
    bool Arrange(Player& player, const rules::QiuHand& tiles);
    void MoveOn();
    void Collect();
    void Deal();
    void Settle();

    QiuQiuStakes stakes;
    Betting<Player> betting;
    Phase phase = Phase::Collecting;
    int tilesDealt = 0;
};

static_assert(Round<QiuQiuRound>);

struct Personality;

// How a computer player acts at its turn.
QiuQiuAction Decide(const QiuQiuView& view, const Personality& personality, core::Random& random);

} // namespace service
