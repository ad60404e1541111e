#include "games/table/PotChips.h"

#include <numeric>

namespace games {

namespace {
// How far from the bet's centre the chips of a blind or a bet land.
constexpr double BetScatter = 0.2;
constexpr int FoundPotChips = 6;
} // namespace

std::vector<Ref<PosChip>> PotChips::Bets() const {
    std::vector<Ref<PosChip>> bets;
    for (const RingSeat* seat : ring->All())
        bets.push_back(seat->posChip);
    return bets;
}

Sequence PotChips::DrawChip(int sitNo, double endValue, double inHand, int count) {
    const RingSeat& seat = ring->At(sitNo);
    return flights->Stake(*seat.posSit->player, *seat.posChip, endValue, inHand,
                          {.count = count, .scatter = BetScatter});
}

void PotChips::InitPlayerChips(int sitNo, double endValue, int count) {
    flights->Lay(*ring->At(sitNo).posChip, endValue, count, ChipFlights::LaidBetReach,
                 ChipFlights::LaidBetReach);
}

void PotChips::ClearBets() {
    flights->Finish();
    for (PosChip* bet : Bets())
        bet->ClearStack();
}

void PotChips::InitRoundChips(int round, double endValue, int count) {
    flights->Lay(*posTables.at(round), endValue, count);
}

void PotChips::RoundChip(int round, const std::vector<double>& values) {
    std::ranges::copy(values, std::back_inserter(roundValues.at(round)));
    const double value = std::reduce(values.begin(), values.end());
    // With no bets to gather, the pot is one that was made before the player came in, which the table state
    // does not tell of: left bare, it would show nothing of what is at stake.
    if (!flights->Gather(Bets(), *posTables.at(round), value, potReach, potReachY).IsActive() && value > 0 &&
        laysUntoldPot)
        InitRoundChips(round, value, FoundPotChips);
}

void PotChips::RoundSplit(int round) {
    split.at(round) = true;
    flights->Spread(*posTables.at(round), roundValues.at(round), posSplits, ChipFlights::ChipsPerShare,
                    Bets());
}

void PotChips::RoundSplit(int round, const std::vector<double>& shares, int count) {
    roundValues.at(round) = shares;
    split.at(round) = true;
    flights->Spread(*posTables.at(round), shares, posSplits, count, Bets());
}

PosChip& PotChips::GetSplitPos(int idx) const {
    if (idx >= 0 && idx < std::ssize(posSplits))
        return *posSplits[idx];
    core::Log() << "pos split:" << idx;
    return *posSplits.front();
}

void PotChips::Win(const WinData& win, EnumStat stat, int count) {
    PosChip& source = split.at(win.rnd) ? GetSplitPos(win.idx) : *posTables.at(win.rnd);
    // The pot's label stays until the table is cleared.
    flights->Pay(source, *ring->At(win.sit).posSit->player, win.val, win.ih, stat, count,
                 {.keepsLabel = true});
}

Routine PotChips::SendToDealer(std::vector<ChipData> chipDatas, double endValue) {
    constexpr double beforeSending = 2;
    constexpr double flightSeconds = 1;
    co_await Seconds(beforeSending);
    // A seat with no chip on its bet sends none: there is no top chip to take.
    std::erase_if(chipDatas,
                  [this](const ChipData& blind) { return ring->At(blind.sitNo).posChip->Count() == 0; });
    if (chipDatas.empty())
        co_return;

    WinPanel& panel = WinPooler::Get().GetPooledItem();
    const Sequence flight = flights->NewFlight();
    const int count = static_cast<int>(chipDatas.size());
    for (int index = 0; index < count; ++index) {
        PosChip& bet = *ring->At(chipDatas[index].sitNo).posChip;
        Chip& chip = *bet.TakeTop();
        const auto leave = [bet = Ref<PosChip>(bet), half = chipDatas[index].endValue / 2] {
            if (bet)
                bet->SetTextValue(half);
        };
        const auto arrive = [=, this, &chip, &panel] {
            ring->posRest->player->SetWinPanel(panel, index, count, endValue / 2, endValue / 2);
            ChipPooler::Get().ResetChip(chip);
        };
        flight.Insert(
            ChipFlights::ChipDelay * index,
            Animate(chip).Move(ring->posRest->Position(), flightSeconds).OnStart(leave).OnComplete(arrive));
    }
    Audio::PlayOneShot(EnumSound::round);
}

void PotChips::ChipReset() {
    StopAllRoutines();
    std::vector<Ref<PosChip>> stacks = Bets();
    std::ranges::copy(posTables, std::back_inserter(stacks));
    std::ranges::copy(posSplits, std::back_inserter(stacks));
    flights->Reset(stacks);
    roundValues = {};
    split = {};
}

} // namespace games
