#pragma once

// The Baccarat table: seven seats and the places of those who watch, all of whom bet against the house in one
// window each round. Nothing at this table is secret once shown, so every message but a refusal is broadcast.

#include "service/games/BaccaratRound.h"
#include "service/tables/PlacesRoom.h"

namespace service {

class BaccaratRoom final : public PlacesRoom<BaccaratRound> {
public:
    static inline const QString TypeName = "Baccarat";

    explicit BaccaratRoom(RoomSetup setup);

    // What the house shows: its starting bank and all that it has won and paid since.
    Chips HouseBank() const { return houseBank; }

private:
    // BaccaratRoom.cpp: the table's state, its seats and its places.
    void SendState(Member& member) override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override;
    Chips SmallestStack() const override { return Stakes().chips.front(); }
    ProgressKeys Keys() const override { return {leaderboard::Baccarat}; }
    BaccaratStakes Stakes() const;
    void Stand(Seat& seat);
    void CashOutPart(Member& member, const protocol::Fields& message);

    // BaccaratRoomRound.cpp: a round, from the countdown to the last payout.
    void StartRound() override;
    void Shuffle();
    void DealFirstTiles();
    void Proceed() override;
    void Bet(Seat& place, const protocol::Fields& message);
    // For a member who has no place to bet from, since every one is taken.
    void RefuseBet(const Seat& place, const protocol::Fields& message);
    void RefuseBet(Member& member, const protocol::Fields& message);
    double Announce(Seat& place, const Action& action, Chips paid) override;
    void Open();
    void Collect();
    void Pay();

    Chips houseBank = 0;
    bool bettingShown = false;
};

} // namespace service
