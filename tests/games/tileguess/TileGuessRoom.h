#pragma once

// The service's side of Tile Guess: the round, a pure state machine, and the room that paces it.

#include "TileGuessMessages.h"
#include "service/tables/GameRoom.h"

namespace tileguess {

using protocol::Build;
using protocol::Message;

using service::Chips;
using service::Entrant;

// What a computer player sees: the pips of its first tile.
struct View {
    int pips = 0;
};

// Every seat stakes as the round is dealt and is shown a tile; then each in turn says whether its second
// tile has more pips or fewer. A right guess gets twice the stake back; a wrong one, or equal pips, loses it
// to the house, and so does a seat that leaves before its guess.
class Round {
public:
    enum class Action { Higher, Lower };

    Round(Chips unit, std::span<const Entrant> entrants, std::span<const int> deck);

    bool Finished() const { return settled; }
    std::vector<int> ToAct() const;
    void Advance() { settled = true; }
    std::vector<Action> LegalActions(int seat) const;
    bool Apply(int seat, Action action);
    Action DefaultAction(int) const { return Action::Higher; }
    Chips Leave(int seat);
    Chips Stack(int seat) const { return stacks.contains(seat) ? stacks.at(seat) : 0; }
    Chips ChipsOffStacks() const;
    View ViewOf(int seat) const { return {Pips(first.at(seat))}; }

    // In the order of play.
    const std::vector<int>& Seats() const { return order; }
    int FirstOf(int seat) const { return first.at(seat); }
    // -1 until the seat has guessed.
    int SecondOf(int seat) const { return stakes.contains(seat) ? -1 : second.at(seat); }
    Chips StakeOf(int seat) const { return staked.at(seat); }
    // What the seat got back: twice its stake, or nothing.
    Chips WonBy(int seat) const { return wins.contains(seat) ? wins.at(seat) : 0; }
    static int Pips(int tile);

private:
    std::vector<int> order;
    std::size_t turn = 0;
    std::map<int, Chips> stacks, staked, stakes, wins;
    std::map<int, int> first, second;
    Chips houseWon = 0;
    bool settled = false;
};

static_assert(service::Round<Round>);

Round::Action Decide(View view, const service::Personality&, core::Random&);

// Four seats against the house, and a computer player for company.
class Room final : public service::GameRoom<Round> {
public:
    static inline const QString TypeName = "TileGuess";

    explicit Room(service::RoomSetup setup);

private:
    using Seat = service::Seat;
    using Member = service::Member;

    void SendState(Member& member) override;
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat&) const override { return Build<wire::RebuyOffer>(); }
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override;
    Chips SmallestStack() const override { return Unit(); }
    service::ProgressKeys Keys() const override { return {}; }
    Chips Unit() const { return terms.buyMin / 10; }

    void StartRound() override;
    void Proceed() override;
    double Announce(Seat& seat, const Action& action, Chips paid) override;
};

void RegisterRoom(service::Rooms& rooms);

} // namespace tileguess
