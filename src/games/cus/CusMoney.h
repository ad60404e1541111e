#pragma once

// The chips of a Cus game: the blinds to the seats' stacks, the losers' payments to the winner, and each
// seat's result at the end. The room decides every amount.

#include "games/cus/CusLayout.h"
#include "games/table/ChipFlights.h"
#include "games/table/SeatRing.h"

namespace games::cus {

class CusMoney : public Component {
public:
    using Component::Component;

    void ChipReset();
    // Stops the payments under way, and the stacks go.
    void Clear();
    void StopPaying() { paying.Stop(); }
    // Each player's `endValue` flies from the seat to its stack, which shows `inHand` on the seat.
    Sequence DrawBlinds(const std::vector<CusPlayer>& players);
    // The loser's `endValue` goes to its stack and from there to the winner, whose seat then shows `inHand`.
    void DrawAndWinChip(const CusPlayer& loser, const CusPlayer& winner);
    void WinChip(const CusPlayer& from, const CusPlayer& to, double value, EnumStat stat, int count);
    // The winner's stake goes home, then each loser pays. A new game cuts it short.
    void Pay(const Win& win);
    // Each seat's gain or loss of the game, and its chips as the room counts them once the flights land.
    void ShowResults();
    void ForgetResults() { winValues = {}; }

private:
    static Routine PayOut(CusMoney& table, Win win);
    void ShowStacks(const std::array<double, 5>& stacks);

    Ref<CusLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<ChipFlights> chipFlights = BindSelf();
    std::array<double, 5> winValues{};
    // Each seat's chips once the payments have landed, by seat; below 0 for none.
    std::array<double, 5> finalStacks{-1, -1, -1, -1, -1};
    // The same for the payout under way, which a reset that cuts it short shows.
    std::array<double, 5> paidStacks{-1, -1, -1, -1, -1};
    RoutineHandle paying;
};

} // namespace games::cus
