#pragma once

// The banker tables, Bandar QiuQiu and Bandar Ceme: one room for both, told apart by its rules. The house
// banks unless a seated VIP with enough chips asks for the bank; those who ask take it in turn. Members
// without a seat stand at places of their own, numbered after the seats.

#include "service/games/BankerRound.h"
#include "service/tables/BankerViews.h"
#include "service/tables/GameRoom.h"

#include <set>

namespace service {

// The places of the members without a seat, numbered after the seats. Each member is given the lowest free
// one when they come, and keeps it while in the room, seated or not.
class WatcherPlaces {
public:
    explicit WatcherPlaces(int first) : first(first) {}

    // The member's place, 0 for none.
    int Of(const QString& connectId) const;
    int Give(const QString& connectId);
    void Remove(const QString& connectId) { places.erase(connectId); }

private:
    const int first;
    // By member.
    std::map<QString, int> places;
};

// The stakes at a banker table on these terms, and the least that a seat must hold to take the bank.
BankerStakes BankerStakesOf(BankerGame game, const TableTerms& terms);
Chips BuyDealer(const TableTerms& terms);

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
    std::optional<Message> PresenceOf(const Member& member, bool present) const override;
    void MemberLeft(const Member& member) override;
    void CloseTable() override;
    Chips SmallestStack() const override;
    ProgressKeys Keys() const override;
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
    void AskSeats(double delay, double seconds);
    void Bet(Seat& seat, int choice);
    void RefuseBet(const Seat& seat);
    void Ready(Seat& seat, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void DealLast();
    void Open();

    const BankerGame game;
    WatcherPlaces places{FirstGuestPlace};
    // Those who look at their tiles by hand at Bandar Ceme.
    std::set<QString> pirit;
};

} // namespace service
