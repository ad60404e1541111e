#pragma once

// The High-Low table: seven seats against the house's pot, and places around them for those who only watch.
// Everything at this table is shown to everybody, so every message is broadcast.
//
// Chips come to a seat and go from it only between games: a top-up or a cash-out in a game is refused.

#include "protocol/tables/HighLow.h"
#include "service/games/HighLowRound.h"
#include "service/tables/GameRoom.h"

namespace service {

class HighLowRoom final : public GameRoom<HighLowRound> {
public:
    static inline const QString TypeName = "HighLow";

    explicit HighLowRoom(RoomSetup setup);

    // What the last game left for the next.
    Chips CarriedPot() const { return carriedPot; }

private:
    // HighLowRoom.cpp: the table's state, its seats and its places.
    void SendState(Member& member) override;
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat& seat) const override;
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override { Broadcast(Build<protocol::highlow::Waiting>()); }
    Chips SmallestStack() const override { return Stakes().blind; }
    // Like Gaple's, its games count on the main board.
    ProgressKeys Keys() const override { return {}; }
    HighLowStakes Stakes() const;
    void MemberLeft(const Member& member) override;
    Chips PotShown() const;
    void CashOutPart(Member& member, const protocol::Fields& message);
    void TopUp(Member& member, const protocol::Fields& message);

    // HighLowRoomRound.cpp: a game, from the countdown to the pot's end.
    void StartRound() override;
    void Shuffle();
    void TakeBlinds();
    void Proceed() override;
    void AskForOption();
    void AwaitOption(int number);
    void Choose(Seat& seat, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void ShowResult(const HighLowTurn& turn);
    void EndGame();
    void Split(const Payment& share);

    Chips carriedPot = 0;
    // The stakes that lie in front of the seats until their turns end.
    std::map<int, Chips> stakesShown;
    // The guest places that the watchers were told of, by connect id.
    std::map<QString, int> watchers;
    int timeRoundShown = 0;
    // Who paid each blind, as they were dealt in: one who stands up before the blinds are shown is still
    // listed, so that the list adds up to what the pot grew by.
    struct BlindPayer {
        int id = 0;
        QString connectId;
        int arrival = 0;
    };
    std::map<int, BlindPayer> blindPayers;
};

} // namespace service
