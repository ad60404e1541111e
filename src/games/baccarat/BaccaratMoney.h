#pragma once

// The chips of a Baccarat round: the bets that fly to the areas, what the house collects from the losing
// areas, and what it pays onto the winning ones and from there to each winner.

#include "games/baccarat/BaccaratMessages.h"
#include "games/baccarat/BetControllerBaccarat.h"
#include "games/table/ChipFlights.h"
#include "games/table/PendingChips.h"
#include "games/table/SeatRing.h"

namespace games {

class BaccaratMoney : public Component {
public:
    using Component::Component;

    // The player's own bet, from the chosen chip.
    void DrawBet(Vec3 fromPos, EnumBaccaratBet area, double value);
    // Another player's, from their place.
    void DrawChips(const baccarat::BaccaratData& bet);
    // The own bet that the room refused leaves its area.
    void TakeBack(EnumBaccaratBet area, double value);
    void ChipReset();
    void DealerWin(const baccarat::Collection& collection);
    void DealerLose(const baccarat::Payouts& payouts);
    void SetBank(double inHand);
    // A message has told a place's chips, or the own panel's, since the payout was read: a payout on its way
    // leaves them as told.
    void Tell(int place, double inHand) { pending.Tell(place, inHand); }
    void TellOwn(double inHand) { pending.TellOwn(inHand); }

    // The number of chip sequences that run.
    int running = 0;

private:
    static Vec3 ChipReach(EnumBaccaratBet area);
    // The winners of one area.
    struct Winners {
        EnumBaccaratBet area = EnumBaccaratBet::betNone;
        std::vector<baccarat::BaccaratData> records;
    };

    void OnCreated() override;
    void SetMaxChip();
    PosChip& Stack(EnumBaccaratBet area) const;
    std::vector<Ref<PosChip>> Stacks(const std::vector<EnumBaccaratBet>& areas) const;
    Vec3 HousePlate() const;
    Player* DealerSeat(int dealerSit) const;
    Vec3 DealerAt(int dealerSit) const;
    void ShowDealerInHand(int dealerSit, double inHand);
    Routine PayWinners(baccarat::Payouts payouts, std::vector<Winners> areas,
                       std::vector<Sequence> deliveries);
    Sequence PayWinner(const baccarat::BaccaratData& record, int chips);
    void SettlePending();

    Ref<TableBaccarat> tableBaccarat = Bind("tableBaccarat");
    Ref<ChipFlights> chipFlights = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<PosChip> posDealerChip = Bind("posDealerChip");
    Ref<Label> bankText = Bind("bankText");
    RoutineHandle paying;
    // What the payout under way has still to show: the winners not yet reached, and the dealer's chips in
    // hand, owed to no winner, until it has paid every area.
    PendingChips pending;
};

} // namespace games
