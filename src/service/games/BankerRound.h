#pragma once

// One round at a banker table, Bandar QiuQiu or Bandar Ceme: the blind, the first deal, one bet from every
// player but the banker, the last deal, the ready phase, and each hand settled against the banker's. The
// banker is the house or a seat; a seat that banks pays from its own stack and may run short.

#include "rules/BankerRules.h"
#include "service/games/ComputerPlayer.h"

#include <array>

namespace service {

enum class BankerGame { BQiu, BCeme };

struct BankerStakes {
    BankerGame game = BankerGame::BQiu;
    Chips blind = 0;
    // The four bets offered are one to four times this.
    Chips bet = 0;
    // Bandar QiuQiu in a VIP room deals two tiles and two, any other room three and one.
    bool vip = false;
    // Bandar Ceme: the seats that look at their tiles in a ready phase of their own.
    std::vector<int> pirit;
};

struct BankerAction {
    enum Kind { Bet, Ready };
    // The bet's number on the wire: a check, one of the four offered bets, or the whole stack.
    enum Choice { Check = 0, AllIn = 5 };

    Kind kind = Bet;
    int choice = Check;
    // Bandar QiuQiu's split, the first pair first; Bandar Ceme's ready needs none.
    rules::QiuHand tiles{};
};

struct BankerView {
    BankerGame game = BankerGame::BQiu;
    std::vector<int> tiles; // The seat's own, as far as they have been dealt.
    bool banker = false;
    bool betting = false;
    bool readying = false;
    Chips stack = 0;
    Chips stake = 0;
    std::array<Chips, 4> bets{};
    bool canAllIn = false;
};

// One hand at the opening, the banker's included.
struct BankerHand {
    int seat = 0;
    rules::QiuHand tiles{}; // As played: Bandar QiuQiu's split, higher pair first; Bandar Ceme's first two.
    rules::BankerResult result;
    Chips stake = 0;
    Chips won = 0;        // Beyond the stake; the banker's gain, negative for a loss.
    Chips returned = 0;   // What came back to the stack.
    Chips stackAfter = 0; // The house's hand has none.
};

class BankerRound {
public:
    using Action = BankerAction;

    // Advance performs the deals and the opening; the seats perform the others.
    enum class Phase { FirstDeal, Betting, LastDeal, Ready, Opening, Finished };

    struct Player {
        int seat = 0;
        Chips stack = 0;
        Chips stake = 0;
        rules::QiuHand tiles{}; // All from the start, whether or not they have been dealt yet.
        bool live = true;       // Has not left; a leaver's hand is settled all the same.
        bool hasActed = false;  // In this phase.
    };

    // The banker's place when no seat holds the bank.
    static constexpr int House = HousePlace;
    static constexpr int MaxPlayers = 7;
    static constexpr int BetCount = 4;
    // What the rooms pay; a practice board may pay otherwise.
    static constexpr rules::CemeMultiples CemeMultiples{3, 2, 1, 1};

    // Takes the blinds from everybody but the banker, who is `banker`: one of the entrants' seats, or the
    // house. One to seven entrants, each able to pay; the house and each entrant get their tiles from the
    // deck.
    BankerRound(BankerStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck,
                int banker = House);

    bool Finished() const { return phase == Phase::Finished; }
    std::vector<int> ToAct() const;
    void Advance();
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, const Action& action);
    Action DefaultAction(int seat) const;
    // The seat's hand stays, to be settled as if it had stayed: a player's stake against the bank, with no
    // bet beyond the blind if it had yet to bet and its best split if it had yet to split, and a banker's
    // stack as the bank. Nothing is asked of it any more, and it takes nothing until the round has finished.
    Chips Leave(int seat);
    Chips Stack(int seat) const;
    // Stakes, and what the house has won less what it has paid.
    Chips ChipsOffStacks() const;
    BankerView ViewOf(int seat) const;
    int Banker() const { return banker; }

    const BankerStakes& Stakes() const { return stakes; }
    Phase CurrentPhase() const { return phase; }
    const std::vector<Player>& Players() const { return players; }
    const Player* Find(int seat) const;
    // A player's tiles, or the house's.
    const rules::QiuHand& TilesOf(int seat) const;
    int TilesDealt() const { return tilesDealt; }
    int HandSize() const;
    std::array<Chips, BetCount> Bets() const;
    bool CanAllIn(int seat) const;
    // Once finished: every player's hand in seat order, then the banker's.
    const std::vector<BankerHand>& Hands() const { return hands; }

private:
    Player& At(int seat);
    bool ReadiesByHand(const Player& player) const;
    bool Bet(Player& player, int choice);
    bool Ready(Player& player, const rules::QiuHand& split);
    void Deal();
    void Settle();
    rules::BankerResult ResultOf(const Player& player) const;

    BankerStakes stakes;
    int banker = House;
    std::vector<Player> players;
    rules::QiuHand houseTiles{};
    Phase phase = Phase::FirstDeal;
    int tilesDealt = 0;
    Chips houseGain = 0;
    std::vector<BankerHand> hands;
};

static_assert(BankedRound<BankerRound>);

BankerAction Decide(const BankerView& view, const Personality& personality, core::Random& random);

} // namespace service
