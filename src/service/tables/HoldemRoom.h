#pragma once

// The Hold'em table: nine seats, one equal blind for all, and no limit. The apps keep no phase and never
// wait, so every pause here is the length of an animation there.
//
// The table shows three pots for four betting rounds, so the last two share the third, and it has one row of
// side-pot stacks, which each pot's shares take in turn: a pot is paid out before the next is spread.

#include "service/games/HoldemRound.h"
#include "service/tables/GameRoom.h"

namespace service {

class HoldemRoom final : public GameRoom<HoldemRound> {
public:
    static inline const QString TypeName = "Texas";

    explicit HoldemRoom(RoomSetup setup);

private:
    // HoldemRoom.cpp: the table's state and its seats.
    void SendState(Member& member) override;
    std::optional<Message> PresenceOf(const Member& member, bool present) const override;
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat& seat) const override;
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override;
    Chips SmallestStack() const override { return Stakes().blind; }
    ProgressKeys Keys() const override;
    HoldemStakes Stakes() const;

    // HoldemRoomHand.cpp: a hand, from the countdown to the last payout.
    void StartRound() override;
    void Deal();
    Message DealMessage(int viewer) const;
    void Proceed() override;
    void AskSeat();
    void Bet(Seat& seat, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void CollectBets();
    void DealBoard();
    void Showdown();
    Message OpenMessage() const;
    void PayOut(std::size_t index, int spreadPot);
    void WindUp();

    // The table's pot for a betting round, and the place of a side pot among the table's for that pot.
    static int PotIndex(int street);
    int SideIndex(int street, int side) const;
    // What the table's pots hold, by pot.
    std::array<double, 3> PotTotals() const;

    // Chips that the table shows on the seats' bets since the last collection, for its pace.
    int chipsOnBets = 0;
    int dealerPicture = 1;
};

} // namespace service
