#pragma once

// One round of Gaple with its money: an ante into the pot, a fee for each pass, and at the end the pot and a
// stake for every pip by which a seat lies behind the winner. Nobody pays more than their stack.

#include "core/Random.h"
#include "rules/GapleChain.h"
#include "service/games/Round.h"

#include <map>

namespace service {

struct GapleStakes {
    Chips ante = 0;
    Chips dealerFee = 0; // The part of each ante that the house keeps.
    Chips passFee = 0;
    Chips pipStake = 0;
};

struct GapleAction {
    int tile = rules::hiddenTile; // Hidden stands for a pass, which only a seat that cannot play may make.
    rules::GapleEnd end = rules::GapleEnd::Any;

    bool IsPass() const { return tile == rules::hiddenTile; }
};

struct GapleMove {
    int seat = 0;
    int tile = rules::hiddenTile;
    rules::GaplePlace place;
    // Of a pass; the amounts are 0 when no fee was paid.
    Payment paid;
    Payment received;

    bool IsPass() const { return place.place == rules::EnumGapleCard::IsSkipped; }
};

struct GapleView {
    std::vector<int> tiles; // The seat's own.
    rules::GapleChain chain;
    std::vector<int> nextSeatLacks; // The pips on which the next seat has been seen to pass.
    std::vector<GapleAction> legalActions;
};

struct GapleResult {
    struct Stake {
        int skipValue = 0;
        int multiplier = 0;
        Payment payment;
    };

    rules::GapleEnding ending;
    std::vector<rules::GapleHand> hands;
    std::vector<Payment> potShares;
    std::vector<Stake> winners;
    std::vector<Stake> losers; // Only those who pay.
};

class GapleRound {
public:
    using Action = GapleAction;

    static constexpr int MaxPlayers = 4;

    // Takes the antes and deals. Two to four entrants, in order of play, each able to pay.
    GapleRound(GapleStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return result.has_value(); }
    std::vector<int> ToAct() const;
    // Settles a round that has come to its end.
    void Advance();
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, const Action& action);
    Action DefaultAction(int seat) const;
    // The seat's tiles go out of play. It loses its ante, and adds the stake for its discards to the pot.
    Chips Leave(int seat);
    Chips Stack(int seat) const;
    Chips ChipsOffStacks() const { return pot + fees; }
    GapleView ViewOf(int seat) const;

    // Of the seats that have not left, in order of play.
    const std::vector<rules::GapleHand>& Hands() const { return hands; }
    const rules::GapleHand* HandOf(int seat) const;
    const rules::GapleChain& Chain() const { return chain; }
    const std::vector<GapleMove>& Moves() const { return moves; }
    Chips Pot() const { return pot; }
    const std::optional<GapleResult>& Result() const { return result; }

private:
    std::optional<rules::GapleEnding> Ending() const;
    bool IsTurnOf(int seat) const;
    GapleMove Pass(rules::GapleHand& hand);
    Payment Take(int seat, Chips amount);
    Payment Give(int seat, Chips amount);

    GapleStakes stakes;
    std::vector<rules::GapleHand> hands;
    std::map<int, Chips> stacks;
    std::map<int, std::vector<int>> passedOn;
    rules::GapleChain chain;
    std::vector<GapleMove> moves;
    std::size_t turn = 0;
    int lastToLay = 0;
    Chips pot = 0;
    Chips fees = 0;
    std::optional<GapleResult> result;
};

static_assert(Round<GapleRound>);

struct Personality;

// How a computer player acts at its turn.
GapleAction Decide(const GapleView& view, const Personality& personality, core::Random& random);

} // namespace service
