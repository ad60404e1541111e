#pragma once

// Draws the chips of a QiuQiu round: the seats' bets, the three pots, their shares and the payouts.

#include "games/qiuqiu/QiuQiuMessages.h"
#include "games/qiuqiu/QiuQiuRing.h"
#include "games/table/ChipFlights.h"

namespace games {

class QiuQiuChips : public Component {
public:
    using Component::Component;

    // `count` chips fly from the seat to its bet, and the seat is left with `inHand`.
    Sequence DrawChip(int sitNo, double endValue, double inHand, int count);
    // These lay chips with no flight.
    void InitPlayerChips(int sitNo, double endValue, int count);
    void InitRoundChips(int round, double endValue, int count);
    void ClearBets();

    // All bets go into the pot of that betting round.
    void RoundChip(const qiuqiu::Pot& pot);
    // The pot is spread into the side pots that it was made of, and from then on pays from those.
    void RoundSplit(int round);
    void Win(const WinData& win, EnumStat stat);
    // Half of each seat's blind goes to the house.
    Routine SendToDealer(std::vector<ChipData> chipDatas, double endValue);
    void ChipReset();

    const std::vector<Ref<PosChip>> posTables = BindAll<PosChip>("posTable");
    const std::vector<Ref<PosChip>> posSplits = BindAll<PosChip>("posSplit");

private:
    std::vector<Ref<PosChip>> Bets() const;
    PosChip& GetSplitPos(int idx) const;

    Ref<QiuQiuRing> ring = BindSelf();
    Ref<ChipFlights> flights = BindSelf();
    std::array<std::vector<double>, qiuqiu::PotCount> roundValues;
    std::array<bool, qiuqiu::PotCount> split{};
};

} // namespace games
