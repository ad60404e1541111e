#pragma once

// The Gaple table. An app cannot send a pass, so the room makes it; it also plays for a seat whose time runs
// out, and for one that stands up before the round is over.

#include "protocol/tables/Common.h"
#include "protocol/tables/Gaple.h"
#include "service/games/GapleRound.h"
#include "service/tables/GameRoom.h"

namespace service {

class GapleRoom final : public GameRoom<GapleRound> {
public:
    static inline const QString TypeName = "Gaple";

    explicit GapleRoom(RoomSetup setup);

private:
    // GapleRoom.cpp: the table's state and its seats.
    void SendState(Member& member) override;
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat&) const override { return Build<protocol::gaple::RebuyOffer>(); }
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override { Broadcast(Build<protocol::common::Waiting>()); }
    Chips SmallestStack() const override { return Stakes().ante + Stakes().passFee; }
    ProgressKeys Keys() const override { return {}; }
    GapleStakes Stakes() const;
    QString MembersText() const;
    QString ChainText() const;
    void Stand(Seat& seat);
    void Resume(Member& member);

    // GapleRoomRound.cpp: a round, from the shuffle to the last stake.
    void StartRound() override;
    void TakeAntes();
    void DealTiles();
    void Proceed() override;
    void AskForTile();
    void AwaitTile(Seat& seat);
    void Lay(Seat& seat, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void Stop();
    void OpenHands();
    void PayPot();
    void PayStakes();
    void CountDown();

    // From the deal until the chain is cleared away.
    bool tilesOnTable = false;
};

} // namespace service
