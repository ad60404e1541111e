#pragma once

// The banker tables, Bandar QiuQiu and Bandar Ceme: one room for both, told apart by its rules. The house
// banks unless a seated VIP with enough chips asks for the bank; those who ask take it in turn. Members
// without a seat stand at places of their own, numbered after the seats.

#include "service/games/BankerRound.h"
#include "service/tables/GameRoom.h"

#include <set>

namespace service {

class BankerRoom final : public GameRoom<BankerRound> {
public:
    BankerRoom(RoomSetup setup, BankerGame game);

    // The first place of a member without a seat.
    static constexpr int FirstGuestPlace = 8;

private:
    // BankerRoom.cpp: places, the bank and the chips on the table.
    void SendState(Member& member) override;
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat& seat) const override;
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    Message PresenceOf(const Member& member, bool present) const override;
    void MemberLeft(const Member& member) override;
    void CloseTable() override;
    Chips SmallestStack() const override { return Stakes().blind; }
    ProgressKeys Keys() const override;
    BankerStakes Stakes() const;
    Chips BuyDealer() const;
    // The member's place of their own, 0 for none.
    int PlaceOf(const QString& connectId) const;
    int GivePlace(const QString& connectId);
    Message StandMessage(const Seat& seat, double balance) const;
    void AddSeatHandlers();
    void Buy(Member& member, const protocol::Fields& message);
    void AskForBank(Seat& seat, const protocol::Fields& message);
    bool MayBank(const Seat& seat);
    void SetPirit(Seat& seat, bool wanted);
    void CashOut(Seat& seat, double amount);
    void Stand(Seat& seat);
    void Resume(Member& member);

    // BankerRoomRound.cpp: a round, from the countdown to the last chip.
    void StartRound() override;
    void Deal();
    void Proceed() override;
    Message BlindMessage(int viewer) const;
    void AskSeats(double delay, double seconds);
    void Bet(Seat& seat, int choice);
    void Ready(Seat& seat, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void DealLast();
    Message LastCardMessage(int viewer, double seconds) const;
    int FaceFor(int viewer, int seat, int tile) const;
    void Open();
    Message OpenMessage(Chips bankBefore) const;
    // The seat of a player who was dealt in there, and has not left.
    const Seat* InRound(int number) const;
    double OpeningSeconds() const;

    const BankerGame game;
    // Places 8 and up, by member.
    std::map<QString, int> places;
    // Those who look at their tiles by hand at Bandar Ceme.
    std::set<QString> pirit;
};

} // namespace service
