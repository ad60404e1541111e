#pragma once

// The chips of a Bandar Dadu round: a stack on each of the board's fifty areas, the
// bets that fly onto the areas, what the banker gathers from the losing ones, and what it pays onto the
// winning ones and from there to each winner.

#include "games/bdadu/BDaduMessages.h"
#include "games/bdadu/BetControllerBDadu.h"
#include "games/bdadu/TableBDadu.h"
#include "games/table/ChipFlights.h"
#include "games/table/PendingChips.h"
#include "games/table/SeatRing.h"
#include "table/objects/scenery/Dealer.h"

namespace games::bdadu {

class BDaduMoney : public Component {
public:
    static constexpr int OwnBetChips = 10;
    static constexpr int OtherBetChips = 3;

    using Component::Component;

    // Makes room for the areas' stacks, once the places stand.
    void Build();

    // The stack of an area, laid there when the area first takes chips.
    PosChip& Area(int kind);
    bool IsPaying() const { return paying.IsRunning(); }

    // The own bet, from the chosen chip; another place's, from that place.
    void DrawBet(Vec3 from, int kind, double value, int count);
    void DrawChips(const BDaduData& bet, int count);
    // The refused own bet's chips leave its area.
    void TakeBack(const BDaduData& bet);
    // The banker gathers every chip of the losing areas, or pays the winning ones and then each winner.
    void DealerWin(double total, const std::vector<EnumBDaduBet>& kinds);
    void DealerLose(double total, const std::vector<EnumBDaduBet>& kinds,
                    const std::vector<BDaduData>& payouts);
    // Whatever is still flying lands at once, and the payouts that had not begun are applied as they stand.
    void ChipReset();
    // A message has told the place's chips since the payouts were read, as a top-up's answer or a table state
    // does: no payout cut short before it is applied to the place, and none on its way overwrites it.
    void TellStack(int place, double inHand) { pending.Tell(place, inHand); }
    // The same of the player's own chips in hand, wherever the player has moved meanwhile.
    void TellOwnStack(double inHand) { pending.TellOwn(inHand); }

private:
    Routine PayWinners(double total, std::vector<BDaduData> payouts, std::vector<Sequence> groups);
    Sequence PayOne(const BDaduData& payout, int chips);
    void SettlePending();
    Vec3 BankerAt() const;
    void ShowBankerValue(double amount);
    Vec3 PlacePosition(int place) const { return seats->Place(place).Position(); }
    bool HasChips(int kind) const {
        const Ref<PosChip>& stack = stacks.at(std::size_t(kind));
        return stack && stack->Count() > 0;
    }

    Ref<TableBDadu> board = Bind("diceBoard");
    Ref<BetControllerBDadu> betController = Bind("betController");
    Ref<Node> stackParent = Bind("posChips");
    Ref<ChipFlights> chipFlights = BindSelf();
    Ref<SeatRing> seats = BindSelf();

    // Index n is the area of bet kind n, or null while it has had no chips; 0 stands for none.
    std::vector<Ref<PosChip>> stacks;
    RoutineHandle paying;
    PendingChips pending;
};

} // namespace games::bdadu
