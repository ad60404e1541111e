#pragma once

// The High-Low round in chips: blinds into the pot, a stake onto a seat's spot, the spot into the pot or half
// of it with insurance, a win out of the pot, the pot shared with the house or taken by it. The room decides
// every amount, and each label ends at the amount that the room gave, however many chips fly.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowMessages.h"
#include "games/highlow/TableHighLow.h"
#include "games/table/ChipFlights.h"
#include "games/table/PendingChips.h"
#include "games/table/SeatRing.h"

namespace games {

class HighLowMoney : public Component {
public:
    // How a batch of chips hops to where it goes: how high, how often, how far about it they land, and
    // whether they turn on the way.
    struct Path {
        double height = 0;
        int jumps = 1;
        double reachX = 0;
        double reachY = 0;
        bool turns = false;
    };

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
    // The chips in hand that a payout about to start owes a place (0 the house), shown as it lands.
    void Owe(int sit, const QString& conId, double inHand) { pending.Owe(sit, conId, inHand); }
    // A message has told a seat's chips, or the own panel's, since: a payout on its way leaves them as told.
    void Tell(int sit, double inHand) { pending.Tell(sit, inHand); }
    void TellOwn(double inHand) { pending.TellOwn(inHand); }
    void DealerFinish(double totalVal);
    void ShowWinSign(int sit);
    void MoveChipDealer(int sit, bool spotLight);

    PosChip& Spot(int place) const { return *posChips.at(std::size_t(place)); }
    // The dealer chip that marks whose turn it is.
    const Chip& Marker() const { return *chipDealer; }
    // Its win counter and its takings.
    Player& House() const { return *posHouse->player; }
    const Ref<PosChip> posTableChip = Bind("posTableChip");

private:
    // A chip of a batch, the stack that it left, and whether it was that stack's last.
    struct Taken {
        Chip* chip;
        PosChip* stack;
        bool bottom;
        // Still on the stack, which it leaves as it sets off.
        bool onStack;
    };
    using EffectAt = std::function<void(Chip& chip, int index, int count)>;
    struct FlightEffects {
        EffectAt onStart;
        std::function<void(Chip& chip, int index, int count, Vec3 offset, const Taken& taken)> onEnd;
    };

    void OnCreated() override;
    // `count` chips from the top of `source` down, made there once it is bare. They leave it as they set off,
    // so that its label stays as long as it holds chips.
    std::vector<Taken> Take(PosChip& source, int count);
    // The chips hop one after another, `ChipRound` apart, to `to`.
    Sequence Fly(std::vector<Taken> chips, Vec3 to, Path path, const FlightEffects& effects);
    // `count` chips of the source, or as many new ones, to the target.
    Sequence Move(PosChip& source, PosChip& target, int count, double value, Path path,
                  const EffectAt& onStart = {}, const OnCallback& onLastLanded = {});
    void StackToCenter(double addValue, double totalBefore, double totalAfter);
    void SendToWinner(int sit, const QString& conId, double winValue, double endValue, double inhand,
                      bool winEffect = true);
    std::vector<Ref<PosChip>> SeatSpots() const;

    Ref<SeatRing> seats = BindSelf();
    Ref<ChipFlights> flights = BindSelf();
    Ref<TableHighLow> tableHighLow = Bind("tableHighLow");
    Ref<PosSit> posHouse = Bind("posSit0");
    Ref<Node> posDealerHome = Bind("posDealerHome");
    void SetOwnInHand(double inHand);

    std::vector<Ref<PosChip>> posChips;
    PendingChips pending;
    Ref<Chip> chipDealer;
};

} // namespace games
