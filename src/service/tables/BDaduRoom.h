#pragma once

// The Bandar Dadu table: six seats and the house's bank, and up to 39 places for those who watch, who bet on
// the board beside the seats with chips brought from their accounts. Everything at this table is shown to
// everybody, so every message but a refusal is broadcast.

#include "protocol/tables/BDadu.h"
#include "protocol/tables/Common.h"
#include "service/games/BDaduRound.h"
#include "service/tables/PlacesRoom.h"

namespace service {

class BDaduRoom final : public PlacesRoom<BDaduRound> {
public:
    static inline const QString TypeName = "BDadu";

    explicit BDaduRoom(RoomSetup setup);

private:
    // BDaduRoom.cpp: the table's state, its seats and its places.
    void SendState(Member& member) override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override { Broadcast(Build<protocol::bdadu::Reset>("new round"_f = false)); }
    Chips SmallestStack() const override { return Stakes().chipValues.front(); }
    ProgressKeys Keys() const override { return {}; }
    BDaduStakes Stakes() const;
    // What a place holds now, or for a guest outside a round, what they would bring to one.
    double InHand(const Seat& place) const;
    void CashOutPart(Member& member, const protocol::Fields& message);

    // BDaduRoomRound.cpp: a round, from the reset to the last payout.
    void StartRound() override;
    void OpenBetting();
    void Bet(Seat& place, const protocol::Fields& message);
    double Announce(Seat& seat, const Action& action, Chips paid) override;
    void Proceed() override;
    void TakeLosingBets();
    void PayWinningBets();

    // The variants of the dice's throws that the tables have recorded.
    std::array<int, 3> variants{};
    bool announced = false;
    // Who placed the round's bets, by place: a leaver's are paid in its name, after its seat has gone.
    struct Bettor {
        int id = 0;
        QString connectId;
    };
    std::map<int, Bettor> bettors;
};

} // namespace service
