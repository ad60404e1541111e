#pragma once

// A game of High-Low against the house's pot: every seat pays a blind into it, then the seats take turns in
// order, three times round. At each turn a seat sees one tile, names a class for the pair that it will make
// with the next, and stakes a share of the pot on it; a win is paid as much again from the pot, a loss feeds
// it. The game ends early when the pot is empty. What is left in the pot carries over to the next game while
// two or more players remain; a lone player shares it with the house, and with nobody left the house takes
// it.
//
// The tiles are reshuffled for each time round, so the deck holds a shuffle of the 28 for each; a shorter
// deck is dealt from again.

#include "rules/HighLow.h"
#include "rules/Tiles.h"
#include "service/games/ComputerPlayer.h"

#include <optional>

namespace service {

using rules::EnumHighLowBet;

struct HighLowStakes {
    Chips blind = 0;
    // Left over from the last game.
    Chips pot = 0;
};

struct HighLowAction {
    EnumHighLowBet option = EnumHighLowBet::betPass;
};

// One turn as it ended.
struct HighLowTurn {
    int seat = 0;
    EnumHighLowBet option = EnumHighLowBet::betPass;
    Chips value = 0; // What the option was offered at.
    Chips stake = 0;
    bool allIn = false;
    int first = rules::hiddenTile;
    int second = rules::hiddenTile; // Hidden for a pass.
    rules::HighLowOutcome outcome = rules::HighLowOutcome::Lose;
    Chips amount = 0; // Won from the pot or lost to it.
    Chips potBefore = 0;
    Chips potAfter = 0;
    Chips stackBefore = 0;
    Chips stackAfter = 0;
    bool exterminator = false; // The win emptied the pot.
    int next = 0;              // The seat that plays next in this time round, or 0.
};

// The end of a game.
struct HighLowEnding {
    Chips carried = 0;            // To the next game.
    std::optional<Payment> split; // The lone player's half; the house takes the other.
    Chips houseTake = 0;
};

struct HighLowView {
    int seat = 0;
    int turnSeat = 0;
    int tile = rules::hiddenTile; // The open tile of the turn.
    Chips pot = 0;
    Chips blind = 0;
    Chips stack = 0;
    std::vector<HighLowAction> legalActions;
    std::array<Chips, rules::highLowBetCount> values{};
};

class HighLowRound {
public:
    using Action = HighLowAction;

    static constexpr int MaxPlayers = 7;
    static constexpr int TimesRound = 3;

    // Takes the blinds. One to seven entrants, in order of play.
    HighLowRound(HighLowStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return ending.has_value(); }
    std::vector<int> ToAct() const;
    // Settles a game that has come to its end.
    void Advance();
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, const Action& action);
    Action DefaultAction(int) const { return {}; }
    // Out of turn, or before staking: the open tile stays for the next seat.
    Chips Leave(int seat);
    Chips Stack(int seat) const;
    // The pot's growth and the house's take: the change that the game has made to the chips on the table.
    Chips ChipsOffStacks() const { return pot + HouseTake() - stakes.pot; }
    HighLowView ViewOf(int seat) const;

    // The stakes of the offered options, by option number, whether offered or not.
    std::array<Chips, rules::highLowBetCount> Values() const;
    // The entrants in order, with the blinds that they paid.
    const std::vector<Payment>& Blinds() const { return blinds; }
    Chips PotBeforeBlinds() const { return stakes.pot; }
    Chips Pot() const { return pot; }
    Chips Blind() const { return stakes.blind; }
    // The open tile of the running turn, hidden between turns.
    int OpenTile() const { return openTile; }
    // 0 to TimesRound - 1.
    int TimeRound() const { return timeRound; }
    const std::vector<HighLowTurn>& Turns() const { return turns; }
    const std::optional<HighLowEnding>& Ending() const { return ending; }
    // The seats still in the game, in order.
    std::vector<int> Players() const;

private:
    struct Player {
        int seat = 0;
        Chips stack = 0;
    };

    bool IsOver() const;
    bool IsTurnOf(int seat) const;
    int Draw();
    // To the next seat with chips, opening its tile; or to the end of the time round.
    void MoveOn(bool keepTile);
    void FirstTurnFrom(std::size_t index);
    Chips HouseTake() const { return ending ? ending->houseTake : 0; }

    HighLowStakes stakes;
    std::vector<int> deck;
    std::vector<Player> players;
    std::vector<Payment> blinds;
    std::vector<HighLowTurn> turns;
    Chips pot = 0;
    std::size_t turn = 0;
    int timeRound = 0;
    int dealt = 0;
    int openTile = rules::hiddenTile;
    std::optional<HighLowEnding> ending;
};

static_assert(Round<HighLowRound>);

// For the view of a seat whose turn it is.
HighLowAction Decide(const HighLowView& view, const Personality& personality, core::Random& random);

} // namespace service
