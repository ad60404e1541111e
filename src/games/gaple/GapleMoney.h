#pragma once

// The course of a Gaple round in chips: the pot, the price of a pass, and the pay-outs. The room decides
// every amount.

#include "games/gaple/GapleLayout.h"
#include "games/table/ChipFlights.h"
#include "games/table/SeatRing.h"

namespace games {

class GapleMoney : public Component {
public:
    // The chips of a stake or a payment.
    static constexpr int ChipsPerPayment = 10;

    using Component::Component;

    void DrawPot(const gaple::Pot& pot);
    void InitTableChips(double endValue);
    void PayPass(int sitNo, const gaple::PassPayment& payment);
    void PayPot(const std::vector<WinData>& winDatas);
    void PayStakes(const gaple::Stakes& stakes) { Start(StakesCoroutine(stakes)); }
    void ChipReset();
    // The title and effect of each winner's seat, for so many seconds.
    void ShowWinnerEffects(const std::vector<int>& sits, double seconds);

    // From a seat onto its stack, the seat's chips then reading `inHand`.
    Sequence DrawChip(int sitNo, double value, double inHand, int count);
    // Every seat's stack into the pot, which then shows `value`.
    Sequence GatherPot(double value);
    // From a stack to a seat, at least `count` chips, the seat's status then showing `stat` for a while.
    Sequence Win(PosChip& source, int sitNo, double win, double inHand, EnumStat stat,
                 int count = ChipsPerPayment);

    const Ref<PosChip> posTableChip = Bind("posTableChip");

private:
    Routine StakesCoroutine(gaple::Stakes stakes);
    void HideWinnerEffects();
    std::vector<Ref<PosChip>> SeatStacks() const;

    Ref<GapleLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<ChipFlights> flights = BindSelf();
};

} // namespace games
