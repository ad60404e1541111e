#pragma once

// Draws the chips of a round on a SeatCarousel: the seats' bets, the three pots, their shares and the
// payouts.

#include "games/table/ChipFlights.h"
#include "games/table/SeatCarousel.h"

namespace games {

class PotChips : public Component {
public:
    // One for the blinds, and one for each betting round.
    static constexpr int PotCount = 3;

    using Component::Component;

    // `count` chips fly from the seat to its bet, and the seat is left with `inHand`.
    Sequence DrawChip(int sitNo, double endValue, double inHand, int count);
    // These lay chips with no flight.
    void InitPlayerChips(int sitNo, double endValue, int count);
    void InitRoundChips(int round, double endValue, int count);
    void ClearBets();

    // All bets go into the pot of that betting round, which grows by the sum of `values`.
    void RoundChip(int round, const std::vector<double>& values);
    // The pot is spread into the side pots that it was made of, and from then on pays from those.
    void RoundSplit(int round);
    // The same into side pots of those values, each of `count` chips.
    void RoundSplit(int round, const std::vector<double>& shares, int count);
    void Win(const WinData& win, EnumStat stat, int count = 10);
    // Half of each seat's blind goes to the house.
    Routine SendToDealer(std::vector<ChipData> chipDatas, double endValue);
    // Lands every chip that is still on its way first, so that none comes down after the table is clear.
    void ChipReset();

    // How far to either side of a pot's centre the bets gathered into it lie, and above and below it.
    double potReach = ChipFlights::PotReach;
    double potReachY = 0;
    // Whether a gathering with no bets to move lays the pot's value in chips of its own (see RoundChip).
    bool laysUntoldPot = true;

    const std::vector<Ref<PosChip>> posTables = BindAll<PosChip>("posTable");
    const std::vector<Ref<PosChip>> posSplits = BindAll<PosChip>("posSplit");

private:
    std::vector<Ref<PosChip>> Bets() const;
    PosChip& GetSplitPos(int idx) const;

    Ref<SeatCarousel> ring = BindSelf();
    Ref<ChipFlights> flights = BindSelf();
    std::array<std::vector<double>, PotCount> roundValues;
    std::array<bool, PotCount> split{};
};

} // namespace games
