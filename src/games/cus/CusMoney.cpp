// The chips of a Cus game: the blinds to the seats' stacks, the losers' payments to the winner, and each
// seat's result at the end.

#include "games/cus/CusMoney.h"

namespace games::cus {

namespace {

constexpr int BlindChips = 3;
constexpr int PaymentChips = 10;
constexpr double ValueSeconds = 3;

} // namespace

// A reset that comes while the payout still runs, as after a stall, ends it: left running, its losers would
// pay over the cleared table and into the next game's stacks, and the flights that the reset lands would
// leave the winner showing the chips of before the payments. Every seat shows what the payout gives it.
void CusMoney::ChipReset() {
    const bool cutShort = paying.IsRunning();
    paying.Stop();
    chipFlights->Reset(layout->SeatStacks());
    if (cutShort)
        ShowStacks(paidStacks);
    paidStacks.fill(-1);
}

void CusMoney::Clear() {
    paying.Stop();
    ChipReset();
}

Sequence CusMoney::DrawBlinds(const std::vector<CusPlayer>& players) {
    Audio::PlayOneShot(EnumSound::blind);
    Sequence last;
    for (const CusPlayer& player : players)
        last = chipFlights->Stake(seats->Seat(player.sit), *layout->Seat(player.sit).posChip, player.endValue,
                                  player.inHand, {.count = BlindChips});
    return last;
}

void CusMoney::WinChip(const CusPlayer& from, const CusPlayer& to, double value, EnumStat stat, int count) {
    chipFlights->Pay(*layout->Seat(from.sit).posChip, seats->Seat(to.sit), value, to.inHand, stat, count);
}

void CusMoney::DrawAndWinChip(const CusPlayer& loser, const CusPlayer& winner) {
    Player& seat = seats->Seat(loser.sit);
    seat.SetStat(EnumStat::NONE);
    seats->SetStat(winner.sit, EnumStat::NONE);
    PosChip& stack = *layout->Seat(loser.sit).posChip;
    chipFlights->Stake(seat, stack, loser.endValue, loser.inHand, {.count = PaymentChips})
        .OnComplete(Guard([this, &stack, value = loser.endValue, sitNo = winner.sit, inHand = winner.inHand] {
            chipFlights->Pay(stack, seats->Seat(sitNo), value, inHand, EnumStat::WIN, PaymentChips);
        }));
}

Routine CusMoney::PayOut(CusMoney& table, Win win) {
    Player& winner = table.seats->Seat(win.winner.sit);
    table.finalStacks.fill(-1);
    table.finalStacks[win.winner.sit] = win.losers.empty() ? win.winner.inHand : win.losers.back().winValue;
    for (const CusPlayer& loser : win.losers)
        table.finalStacks[loser.sit] = loser.inHand;
    table.paidStacks = table.finalStacks;
    table.chipFlights->Pay(*table.layout->Seat(win.winner.sit).posChip, winner, win.stake, win.winner.inHand,
                           EnumStat::RETURN, PaymentChips);
    co_await Seconds(0.5);
    for (std::size_t index = 0; index < win.losers.size(); ++index) {
        const CusPlayer& loser = win.losers[index];
        table.winValues[loser.sit] = -win.losses[index];
        Player& seat = table.seats->Seat(loser.sit);
        seat.SetStat(EnumStat::NONE);
        winner.SetStat(EnumStat::NONE);
        PosChip& stack = *table.layout->Seat(loser.sit).posChip;
        // The stack already shows the loser's blind, which the amount carried includes: it is brought up to
        // that amount, not raised by it, or the label would count the blind twice.
        const double carried = loser.endValue;
        // Each payment leaves the winner with the chips that the room counts after it, not those after the
        // last one, which would show while the other losers' chips are still on their way.
        const double winnerStack = loser.winValue;
        table.chipFlights
            ->Stake(seat, stack, std::max(0.0, carried - stack.CurrentValue()), loser.inHand,
                    {.count = PaymentChips})
            .OnComplete(table.Guard([&table, &stack, &winner, carried, winnerStack] {
                table.chipFlights->Pay(stack, winner, carried, winnerStack, EnumStat::WIN, PaymentChips);
            }));
        co_await Seconds(1);
    }
    table.winValues[win.winner.sit] = win.gain;
    table.paidStacks.fill(-1);
}

void CusMoney::Pay(const Win& win) {
    paying.Stop();
    paying = Start(PayOut(*this, win));
}

void CusMoney::ShowResults() {
    for (const int sitNo : sitAvailable) {
        if (winValues[sitNo] != 0)
            seats->Seat(sitNo).SetValue(winValues[sitNo], ValueSeconds, ValueSeconds, true);
    }
    // Whatever flight is still on its way, the labels end where the room says.
    ShowStacks(finalStacks);
    finalStacks.fill(-1);
}

void CusMoney::ShowStacks(const std::array<double, 5>& stacks) {
    for (const int sitNo : sitAvailable)
        if (stacks[sitNo] >= 0 && seats->Seat(sitNo).HasPlayer())
            seats->Seat(sitNo).SetInHand(stacks[sitNo]);
}

} // namespace games::cus
