#pragma once

// One round of domino Baccarat against the house. The first tile of each side is shown, everybody at the
// table (seats and guests alike) may place one bet before the window closes, and then the second tiles decide
// which areas win. The house pays every winner and takes every losing stake, so it has no stack of its own
// here: what it wins or pays shows in ChipsOffStacks.

#include "core/Random.h"
#include "rules/Baccarat.h"
#include "service/games/Round.h"

#include <map>
#include <optional>

namespace service {

struct BaccaratStakes {
    // The amounts that a bet may have, smallest first.
    std::vector<Chips> chips;
    rules::BaccaratOdds odds = rules::baccaratTableOdds;
};

// The chips of a table whose smallest is `unit`: 1, 2, 4, 6, 8 and 10 of it.
std::vector<Chips> BaccaratChips(Chips unit);

struct BaccaratAction {
    rules::BaccaratArea area = rules::BaccaratArea::None; // None stands for no bet this round.
    Chips amount = 0;

    bool IsPass() const { return area == rules::BaccaratArea::None; }
};

struct BaccaratBet {
    int place = 0;
    rules::BaccaratArea area = rules::BaccaratArea::None;
    Chips amount = 0;
    Chips stackAfter = 0;
};

// Of a winning bet. The amount includes the stake.
struct BaccaratPayout {
    BaccaratBet bet;
    Chips amount = 0;
    Chips stackAfter = 0;
};

// Nothing at this table is secret once it is shown, so a view differs only in its own stack and choice.
struct BaccaratView {
    std::array<int, 2> firstTiles{}; // The player side's, then the banker side's.
    std::vector<Chips> chips;
    Chips stack = 0;
    bool mayBet = false;
    std::vector<BaccaratBet> bets;
};

class BaccaratRound {
public:
    using Action = BaccaratAction;

    static constexpr int MaxPlayers = 7;

    // Deals the first four tiles of the deck: the player side's first, the banker side's first, then the
    // second of each. Seats may enter with any stack, even one too small for a bet.
    BaccaratRound(BaccaratStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return result.has_value(); }
    // Every place that has neither bet nor passed yet, while the window is open.
    std::vector<int> ToAct() const;
    // Closes the window, whoever has not bet yet, and settles every bet.
    void Advance();
    // No bet, then each area with each chip that the place can pay.
    std::vector<Action> LegalActions(int place) const;
    bool Apply(int place, const Action& action);
    Action DefaultAction(int) const { return {}; }
    // While the window is open a bet comes back to its place, which can have learnt nothing from it. (A room
    // keeps a leaver's place in the round instead, and settles its bet.)
    Chips Leave(int place);
    Chips Stack(int place) const;
    // Chips that a place brings to the table while the round runs, until it is settled. False, with nothing
    // done, once it is, or for a place that is not in it.
    bool AddChips(int place, Chips amount);
    Chips ChipsOffStacks() const;
    BaccaratView ViewOf(int place) const;
    // A guest, at a place after the seats, while the window is open.
    bool Enter(Entrant guest);

    const BaccaratStakes& Stakes() const { return stakes; }
    const rules::BaccaratDeal& Deal() const { return deal; }
    // In the order in which they were placed.
    const std::vector<BaccaratBet>& Bets() const { return bets; }
    // Once finished.
    const std::optional<rules::BaccaratResult>& Result() const { return result; }
    // By area, in the order in which the house pays the areas, and then in the order of the bets.
    const std::vector<BaccaratPayout>& Payouts() const { return payouts; }
    // The losing stakes, and what the winners gain on top of theirs.
    Chips HouseTakes() const { return houseTakes; }
    Chips HousePays() const { return housePays; }

private:
    struct Player {
        Chips stack = 0;
        bool done = false;
    };

    BaccaratStakes stakes;
    rules::BaccaratDeal deal;
    std::map<int, Player> players;
    std::vector<BaccaratBet> bets;
    std::vector<BaccaratPayout> payouts;
    Chips houseTakes = 0;
    Chips housePays = 0;
    std::optional<rules::BaccaratResult> result;
};

static_assert(Round<BaccaratRound>);

struct Personality;

// For a place that may still bet.
BaccaratAction Decide(const BaccaratView& view, const Personality& personality, core::Random& random);

} // namespace service
