#pragma once

// Three small games, one for each shape of round that is not turns in order among players: a bank that a seat
// or the house holds, a betting window that guests bet in too, and a table where one player plays against the
// house. Each is paced by the real room, and keeps count of what the house has won, so that a test can see
// that no chip is made or lost.

#include "service/tables/GameRoom.h"

namespace service::shapes {

// What the players of the three games send.
inline constexpr protocol::MessageSpec AskBank{"dealer", protocol::ToRoom, "b asks"};
inline constexpr protocol::MessageSpec Stake{"bet", protocol::ToRoom, "i units"};
inline constexpr protocol::MessageSpec DiceStake{"bet", protocol::ToRoom, "i face, i units"};
inline constexpr protocol::MessageSpec Pick{"pick", protocol::ToRoom, "i higher"};

// What their rooms send: the seats' messages, which all three share, and each game's own.
inline constexpr protocol::MessageSpec State{"ini", protocol::ToTable, "[i seat, s conId, d stack]"};
inline constexpr protocol::MessageSpec Joined{"joi", protocol::ToTable, "i seat, s conId, d stack"};
inline constexpr protocol::MessageSpec Left{"lef", protocol::ToTable, "i seat, s conId"};
inline constexpr protocol::MessageSpec Kicked{"kic", protocol::ToTable, "i seat, s conId"};
inline constexpr protocol::MessageSpec Refused{"rej", protocol::ToTable, ""};
inline constexpr protocol::MessageSpec RebuyOffer{"reb", protocol::ToTable, ""};
inline constexpr protocol::MessageSpec Rebought{"rin", protocol::ToTable, "i seat, s conId, d amount"};
inline constexpr protocol::MessageSpec Closed{"wai", protocol::ToTable, ""};
inline constexpr protocol::MessageSpec Stacks{"end", protocol::ToTable, "[i place, d stack]"};
inline constexpr protocol::MessageSpec Experience{"exp", protocol::ToTable, "[i seat, d experience]"};
inline constexpr protocol::MessageSpec Points{"pts", protocol::ToTable, "[i seat, i points]"};
inline constexpr protocol::MessageSpec BankAsked{"dealer", protocol::ToTable, "b asks"};
inline constexpr protocol::MessageSpec Banker{"bcb", protocol::ToTable, "i banker"};
inline constexpr protocol::MessageSpec BankOpen{"opn", protocol::ToTable, "i banker, i tile"};
inline constexpr protocol::MessageSpec Staked{"bet", protocol::ToTable, "i seat, i units, d paid"};
inline constexpr protocol::MessageSpec DiceBetting{"turn", protocol::ToTable, "d seconds"};
inline constexpr protocol::MessageSpec NoPlace{"nop", protocol::ToTable, ""};
inline constexpr protocol::MessageSpec Rolled{"roll", protocol::ToTable, "i face"};
inline constexpr protocol::MessageSpec DiceStaked{"bet", protocol::ToTable, "i place, i face, i units"};
inline constexpr protocol::MessageSpec GuessTurn{"turn", protocol::ToTable, "i seat, i first"};
inline constexpr protocol::MessageSpec Picked{"pick", protocol::ToTable, "i seat, i higher, d stack"};

// What the house has won at all tables of these games, less what it has paid.
inline Chips houseTake = 0;

struct Unit {
    Chips amount = 0;
};

// What a computer player sees: its stack in units, its stack, its first tile.
struct BankView {
    int units = 0;
};
struct DiceView {
    Chips stack = 0;
};
struct GuessView {
    int first = 0;
};

// A bank: every player but the banker stakes one to four units in one window; then each draws a tile against
// the banker's, and the higher wins, a tie going to the banker. A player banker pays from its stack and the
// losers' stakes, and scales every win alike when that falls short.
class BankRound {
public:
    using Action = int; // Units staked.

    static constexpr int MaxUnits = 4;

    BankRound(Unit unit, std::span<const Entrant> entrants, std::span<const int> deck, int banker);

    bool Finished() const { return dealt; }
    std::vector<int> ToAct() const;
    void Advance();
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, Action units);
    Action DefaultAction(int) const { return 1; }
    Chips Leave(int seat);
    Chips Stack(int seat) const { return stacks.at(seat); }
    Chips ChipsOffStacks() const;
    BankView ViewOf(int seat) const { return {int(Stack(seat) / unit.amount)}; }
    int Banker() const { return banker; }

    int TileOf(int seat) const { return tiles.at(seat); }

private:
    Unit unit;
    int banker;
    std::map<int, Chips> stacks;
    std::map<int, Chips> stakes;
    std::map<int, int> tiles;
    std::set<int> present;
    Chips houseWon = 0;
    bool dealt = false;
};

// Dice against the house: every place, guests too, bets up to three times on faces of one die, each face
// once, one or two units a bet; a hit pays five to one.
struct DiceBet {
    int face = 0; // 0: done betting.
    int units = 0;
};

class DiceRound {
public:
    using Action = DiceBet;

    static constexpr int MostBets = 3;

    DiceRound(Unit unit, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return face > 0; }
    std::vector<int> ToAct() const;
    void Advance();
    std::vector<Action> LegalActions(int place) const;
    bool Apply(int place, const Action& bet);
    Action DefaultAction(int) const { return {}; }
    bool Enter(Entrant guest);
    Chips Leave(int place);
    Chips Stack(int place) const { return stacks.contains(place) ? stacks.at(place) : 0; }
    Chips ChipsOffStacks() const;
    DiceView ViewOf(int place) const { return {Stack(place)}; }

    int Face() const { return face; }
    std::size_t BetsOf(int place) const { return bets.contains(place) ? bets.at(place).size() : 0; }

private:
    Unit unit;
    int roll;
    std::map<int, Chips> stacks;
    std::map<int, std::vector<DiceBet>> bets;
    std::set<int> done;
    int face = 0;
    Chips won = 0;
};

// One player or more against the house, in turn: each stakes a unit on whether its second tile is higher or
// lower than its first, and the house pays even money; a tie loses.
class GuessRound {
public:
    enum class Action { Higher, Lower };

    GuessRound(Unit unit, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return settled; }
    std::vector<int> ToAct() const;
    void Advance() { settled = true; }
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, Action action);
    Action DefaultAction(int) const { return Action::Higher; }
    Chips Leave(int seat);
    Chips Stack(int seat) const { return stacks.at(seat); }
    Chips ChipsOffStacks() const { return won; }
    GuessView ViewOf(int seat) const { return {first.at(seat)}; }

private:
    Unit unit;
    std::vector<int> order;
    std::size_t turn = 0;
    std::map<int, Chips> stacks;
    std::map<int, int> first, second;
    Chips won = 0;
    bool settled = false;
};

static_assert(BankedRound<BankRound> && GuestRound<DiceRound> && Round<GuessRound>);

int Decide(BankView view, const Personality&, core::Random& random);
DiceBet Decide(DiceView view, const Personality&, core::Random& random);
GuessRound::Action Decide(GuessView view, const Personality&, core::Random& random);

// The seat messages of all three: "joi", "lef", "kic", "rej", "reb", "rin"; a round ends with "exp".
template <Round R>
class ShapeRoom : public GameRoom<R> {
protected:
    using Base = GameRoom<R>;
    using Base::Base;
    using typename TableRoom::BuyRefusal;

    static constexpr double PauseSeconds = 3;

    void SendState(Member& member) override {
        Message state = protocol::Begin(State);
        for (const auto& [number, seat] : this->seats)
            state.Add(number, seat.connectId, double(this->StackOf(seat)));
        member.Send(state);
    }
    Message JoinedMessage(const Seat& seat) const override {
        return protocol::Build(Joined, seat.number, seat.connectId, double(seat.stack));
    }
    Message LeftMessage(const Seat& seat, double) const override {
        return protocol::Build(Left, seat.number, seat.connectId);
    }
    Message KickedMessage(const Seat& seat, double) const override {
        return protocol::Build(Kicked, seat.number, seat.connectId);
    }
    Message RefusedMessage(BuyRefusal, double) const override { return protocol::Build(Refused); }
    Message RebuyOfferMessage(const Seat&) const override { return protocol::Build(RebuyOffer); }
    Message ReboughtMessage(const Seat& seat, Chips amount, double) const override {
        return protocol::Build(Rebought, seat.number, seat.connectId, double(amount));
    }
    void AddExperienceRecord(Message& message, const Seat& seat) const override {
        message.Add(seat.number, seat.award.experience);
    }
    void CloseTable() override { this->Broadcast(protocol::Build(Closed)); }
    ProgressKeys Keys() const override { return {leaderboard::QiuQiu}; }
    Unit Stakes() const { return {this->terms.buyMin / 10}; }
    Chips SmallestStack() const override { return Stakes().amount * 4; }

    // Settles the round that has come to its end, and tells each place its stack.
    void Finish(Chips houseWon) {
        houseTake += houseWon;
        this->Conclude(0);
        Message stacks = protocol::Begin(Stacks);
        for (const Seats* places : {&this->TakenSeats(), &this->Guests()})
            for (const auto& [number, seat] : *places)
                if (seat.inRound)
                    stacks.Add(number, double(seat.stack));
        this->Broadcast(stacks);
        this->EndRound(PauseSeconds);
    }
};

// Seats 1 to 6; "dealer" [bool] asks for the bank or gives it up, "bet" [units] stakes.
class BankRoom final : public ShapeRoom<BankRound> {
public:
    static inline const QString TypeName = "ShapeBank";
    explicit BankRoom(RoomSetup setup);

private:
    void StartRound() override;
    void Proceed() override;
    double Announce(Seat& seat, const Action& units, Chips paid) override;
};

// Seats 1 to 3, guests at 8 to 12; "bet" [face, units].
class DiceRoom final : public ShapeRoom<DiceRound> {
public:
    static inline const QString TypeName = "ShapeDice";
    explicit DiceRoom(RoomSetup setup);

private:
    void StartRound() override;
    void Proceed() override;
    double Announce(Seat& seat, const Action& bet, Chips paid) override;
};

// Seats 1 and 2 and no computer players; "pick" [0 higher, 1 lower].
class GuessRoom final : public ShapeRoom<GuessRound> {
public:
    static inline const QString TypeName = "ShapeGuess";
    explicit GuessRoom(RoomSetup setup);

private:
    void StartRound() override;
    void Proceed() override;
    double Announce(Seat& seat, const Action& action, Chips paid) override;
};

} // namespace service::shapes
