#pragma once

// The Cus table. It deals, checks every play and settles the game; it plays for a seat whose time runs out,
// and for one that stands up before the game is over.

#include "protocol/tables/Cus.h"
#include "service/games/CusRound.h"
#include "service/tables/GameRoom.h"

namespace service {

class CusRoom final : public GameRoom<CusRound> {
public:
    static inline const QString TypeName = "Cus";

    explicit CusRoom(RoomSetup setup);

private:
    // CusRoom.cpp: the table's state and its seats.
    void SendState(Member& member) override;
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat& seat) const override;
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override { Broadcast(Build<protocol::cus::WaitingForPlayers>()); }
    Chips SmallestStack() const override { return 2 * Stakes().blind; }
    ProgressKeys Keys() const override { return {}; }
    CusStakes Stakes() const;
    void Stand(Seat& seat);
    void Resume(Member& member);

    // CusRoomRound.cpp: a game, from the shuffle to the last payment.
    void StartRound() override;
    void TakeBlinds();
    void Proceed() override;
    void AskForPlay();
    void AwaitPlay(Seat& seat);
    void Play(Seat& seat, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void Finish();
    bool WinnerShown();
    void Open();
    void PayOut();
    void CountDown();

    struct Dealt {
        int id = 0;
        QString connectId;
    };

    // Who was dealt in, by seat, for the results of those who have left since.
    std::map<int, Dealt> dealt;
    // From the deal until the cards are gathered.
    bool cardsDealt = false;
    // A play lies on the table, which the room has not yet told the tables to clear.
    bool playShown = false;
};

} // namespace service
