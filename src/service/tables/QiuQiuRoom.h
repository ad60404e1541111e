#pragma once

// The QiuQiu table: free, VIP, and premium for golds. The apps keep no phase and never wait, so every pause
// here is the length of an animation there.

#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "service/games/QiuQiuRound.h"
#include "service/tables/GameRoom.h"
#include "service/tables/QiuQiuSpecials.h"
#include "service/tables/QiuQiuViews.h"

namespace service {

// The blinds and the smallest raise on these terms, and the rule that is in force.
QiuQiuStakes QiuQiuStakesOf(const TableTerms& terms, BetRule rule);

class QiuQiuRoom final : public GameRoom<QiuQiuRound> {
public:
    static inline const QStringList TypeNames{"QiuQiu", "4CardN", "4CardV", protocol::PremiumRoomType};

    explicit QiuQiuRoom(RoomSetup setup);

private:
    // QiuQiuRoom.cpp: seats and the room's admin.
    void SendState(Member& member) override;
    void ShowRunningRound(const Member& member);
    Message JoinedMessage(const Seat& seat) const override;
    Message LeftMessage(const Seat& seat, double balance) const override;
    Message KickedMessage(const Seat& seat, double balance) const override;
    Message RefusedMessage(BuyRefusal reason, double balance) const override;
    Message RebuyOfferMessage(const Seat& seat) const override;
    Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const override;
    void AddExperienceRecord(Message& message, const Seat& seat) const override;
    void CloseTable() override;
    Chips SmallestStack() const override { return QiuQiuStakesOf(terms, rule).blind; }
    ProgressKeys Keys() const override;
    Message NewRoundMessage();
    const Seat* Admin() const;
    void ChangeRule(Member& member, const protocol::Fields& message);
    void SetNextRule(BetRule next);

    // QiuQiuRoomBetting.cpp: from the shuffle to the arranging.
    void StartRound() override;
    void TakeBlinds();
    void Proceed() override;
    void CollectBets();
    void DealTiles();
    void ShowMissedTiles();
    void AskSeats(double seconds);
    void Raise(Seat& seat, double amount);
    double Announce(Seat& seat, const Action& action, Chips paid) override;

    // QiuQiuRoomShowdown.cpp: opening, paying and the statistics of special hands.
    void Showdown();
    bool HandsAreOpen() const { return round->Finished() && round->LiveCount() > 1; }
    void PayOut(std::size_t index, int spreadPot);
    void WindUp();

    // What the room was opened with, and returns to when it has no admin.
    const BetRule houseRule;
    BetRule rule = BetRule::NoRule;
    BetRule nextRule = BetRule::NoRule;
    // Seat::arrival of the admin whom the last round named.
    int adminArrival = 0;
    // Since the last collection; the more there are, the longer it takes.
    int betsPlaced = 0;
    // The clock's time at which the open turns run out.
    double turnEnds = 0;
    int firstUnpaidPot = 0;
    QiuQiuSpecials specials;
};

} // namespace service
