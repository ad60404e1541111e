#pragma once

// The High-Low round in chips: blinds into the pot, a stake onto a seat's spot, the spot into the pot or half
// of it with insurance, a win out of the pot, the pot shared with the house or taken by it. The room decides
// every amount, and each label ends at the amount that the room gave, however many chips fly.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowMessages.h"
#include "games/highlow/TableHighLow.h"
#include "games/table/ChipFlights.h"
#include "games/table/SeatRing.h"

namespace games {

class HighLowMoney : public Component {
public:
    using Component::Component;

    void InitChips();
    // Every chip back to the pool, and the marker to the middle.
    void ChipReset();
    // The table's state: the pot and the seats' stakes as they lie, with nothing flying.
    void LayTable(double pot, const std::vector<std::pair<int, double>>& stakes);

    void DrawBlind(const highlow::Blinds& blinds);
    void DrawBet(const highlow::HighLowData& data);
    void AddToTable(int targetSit, const QString& conId, bool insurance, double addValue, double endValue,
                    double inHand, double totalBefore, double totalAfter, double delay);
    void WinFromTable(int sit, const QString& conId, double winValue, double endValue, double inhand,
                      double totalBefore, double totalAfter, bool exterminator);
    void SplitTableChips(int sit, const QString& conId, double splitVal, double inHand);
    void DealerFinish(double totalVal);
    void ShowWinSign(int sit);
    void MoveChipDealer(int sit, bool spotLight);

    PosChip& Spot(int place) const { return *posChips.at(std::size_t(place)); }
    // Its win counter and its takings.
    Player& House() const { return *posHouse->player; }
    const Ref<PosChip> posTableChip = Bind("posTableChip");

private:
    void OnCreated() override;
    // `count` chips of the source, or as many new ones, to the target.
    Sequence Move(PosChip& source, PosChip& target, int count, double value);
    void SendToWinner(int sit, const QString& conId, double winValue, double endValue, double inhand,
                      bool winEffect = true);
    std::vector<Ref<PosChip>> SeatSpots() const;

    Ref<SeatRing> seats = BindSelf();
    Ref<ChipFlights> flights = BindSelf();
    Ref<TableHighLow> tableHighLow = Bind("tableHighLow");
    Ref<PosSit> posHouse = Bind("posSit0");
    Ref<Node> posDealerHome = Bind("posDealerHome");
    std::vector<Ref<PosChip>> posChips;
    Ref<Chip> chipDealer;
};

} // namespace games
