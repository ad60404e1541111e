#pragma once

// One game of Cus with its money. Each player puts in a blind and gets thirteen cards; the holder of the
// three of diamonds leads it out, every play must beat the one on the table, and when all the others pass,
// the last to play leads again. The first player out takes the blinds, and every other pays for the cards it
// still holds.

#include "core/Random.h"
#include "rules/CusEvaluator.h"
#include "service/games/Round.h"

#include <map>

namespace service {

struct CusStakes {
    Chips blind = 0;
    Chips stake = 0;     // For each card left that is no two.
    Chips loseValue = 0; // For each two left, and twice over for each two in the winner's last play.
};

struct CusAction {
    rules::Cards cards; // None stand for a pass.

    bool IsPass() const { return cards.empty(); }
    bool operator==(const CusAction&) const = default;
};

struct CusMove {
    int seat = 0;
    rules::Cards cards; // Empty for a pass.
    rules::EnumHandRankCus kind = rules::EnumHandRankCus::None;
    // All the others passed after this one, so the table was cleared for a new lead.
    bool endedTrick = false;

    bool IsPass() const { return cards.empty(); }
};

struct CusHand {
    int seat = 0;
    rules::Cards cards;
};

struct CusView {
    rules::Cards cards;  // The seat's own.
    rules::Cards target; // What a play must beat; empty for a lead.
    rules::EnumHandRankCus targetKind = rules::EnumHandRankCus::None;
    bool firstLead = false;
    // How many cards each of the others holds, in order of play from the seat on.
    std::vector<int> othersLeft;
    std::vector<CusAction> legalActions;
};

struct CusResult {
    struct Loss {
        int seat = 0;
        rules::Cards cardsLeft;
        Payment payment; // Not counting the blind, which goes to the winner as well.
        Chips winnerStackAfter = 0;
    };

    int winner = 0;
    rules::Cards lastPlay; // The winner's; empty when the others left.
    Payment returned;      // The winner's own blind, and the blinds and payments of the players who left.
    std::vector<Loss> losses;
};

class CusRound {
public:
    using Action = CusAction;

    static constexpr int MaxPlayers = 4;

    // Takes the blinds and deals. Two to four entrants, in order of play, each able to pay.
    CusRound(CusStakes stakes, std::span<const Entrant> entrants, std::span<const rules::RMCard> deck);

    bool Finished() const { return result.has_value(); }
    std::vector<int> ToAct() const;
    // Settles a game that a player has gone out of.
    void Advance();
    // Every single, and every combination of the hints that may be played now.
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, const Action& action);
    // A pass, or for a leader its lowest single.
    Action DefaultAction(int seat) const;
    // The seat pays as a loser for the cards it holds, and they go out of play; its blind and the payment
    // stay on the table for the winner.
    Chips Leave(int seat);
    Chips Stack(int seat) const;
    Chips ChipsOffStacks() const { return pot; }
    CusView ViewOf(int seat) const;

    // Whether the play is one that the seat in turn may make.
    bool Allows(const rules::Cards& cards) const;
    const CusStakes& Stakes() const { return stakes; }
    // Of the seats that have not left, in order of play.
    const std::vector<CusHand>& Hands() const { return hands; }
    const CusHand* HandOf(int seat) const;
    const rules::Cards& Target() const { return target; }
    bool FirstLead() const { return firstLead; }
    bool Leads(int seat) const { return IsTurnOf(seat) && target.empty(); }
    const std::vector<CusMove>& Moves() const { return moves; }
    const std::optional<CusResult>& Result() const { return result; }

private:
    bool IsTurnOf(int seat) const;
    std::optional<int> Winner() const;
    void EndTrick();

    CusStakes stakes;
    std::vector<CusHand> hands;
    std::map<int, Chips> stacks;
    std::vector<CusMove> moves;
    rules::Cards target;
    std::size_t turn = 0;
    int lastToPlay = 0;
    int passes = 0;
    bool firstLead = false;
    Chips pot = 0;
    std::optional<CusResult> result;
};

static_assert(Round<CusRound>);

struct Personality;

// How a computer player acts at its turn.
CusAction Decide(const CusView& view, const Personality& personality, core::Random& random);

} // namespace service
