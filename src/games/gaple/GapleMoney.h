#pragma once

// The course of a Gaple round in chips: the pot, the price of a pass, and the pay-outs. The room decides
// every amount.

#include "games/gaple/GapleLayout.h"
#include "games/table/ChipFlights.h"
#include "games/table/SeatRing.h"

namespace games {

class GapleMoney : public Component {
public:
    using Component::Component;

    void DrawPot(const gaple::Pot& pot);
    void InitTableChips(double endValue);
    void PayPass(int sitNo, const gaple::PassPayment& payment);
    void PayPot(const std::vector<WinData>& winDatas);
    // One payment from the pot: at least ten chips fly to the seat, whose status then shows stat for a while.
    void PayFromPot(int sitNo, double win, double inHand, EnumStat stat);
    void PayStakes(const gaple::Stakes& stakes) { Start(StakesCoroutine(stakes)); }
    void ChipReset();
    // The title and effect of each winner's seat, for so many seconds.
    void ShowWinnerEffects(const std::vector<int>& sits, double seconds);

    const Ref<PosChip> posTableChip = Bind("posTableChip");

private:
    Sequence DrawChip(int sitNo, double value, double inHand, int count);
    Sequence Win(PosChip& source, int sitNo, double win, double inHand, EnumStat stat);
    Routine StakesCoroutine(gaple::Stakes stakes);
    void HideWinnerEffects();
    std::vector<Ref<PosChip>> SeatStacks() const;

    Ref<GapleLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<ChipFlights> flights = BindSelf();
};

} // namespace games
