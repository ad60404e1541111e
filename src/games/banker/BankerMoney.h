#pragma once

// The chips of a banker round: the blinds and bets going to their stacks, the losers' stakes to the banker,
// the draws' back home, the banker's payouts, and the banker's marker.

#include "games/banker/BankerLayout.h"
#include "games/table/ChipFlights.h"

namespace games {

class BankerMoney : public Component {
public:
    using Component::Component;

    // The dealer chip and the marker at the house, once the places are bound.
    void Build();
    // Moves the banker's marker and chip to a place: the house, or a seat.
    void SetDealer(int sitNo, bool animate, bool sound);
    int CurrentDealer() const { return curDealerSit; }

    void InitPlayerChips(int sitNo, double endValue, int count);
    void DrawBlind(const std::vector<banker::DealtHand>& hands, OnCallback callback);
    void DrawBet(const banker::BetAnswer& bet);
    Routine PlayerLose(banker::Opening opening, std::vector<banker::OpenHand> losers, OnCallback callback);
    Routine PlayerReturn(std::vector<banker::OpenHand> draws, OnCallback callback);
    // Each winner is paid a second after the one before, and each stack goes home a second after its last
    // chip is down.
    Routine PlayerWin(banker::Opening opening, std::vector<banker::OpenHand> winners);
    void ShowCleanSweep(int sitNo);
    void ChipReset();

    const Ref<SpriteNode> dealerMarker = Bind("dealerMarker");
    // It rests on the stack of the place that banks.
    Ref<Chip> chipDealer;

private:
    banker::Game Played() const { return layout->GameOf(); }
    void SendToPlayer(const banker::OpenHand& hand, double delay);
    // An opened row's tiles dim to a floor, or come back, with its values: all of them, or only a special
    // hand's name.
    void DimRow(int place, bool opaque, double seconds, bool specialOnly, float valueFloor);
    // A flight of the settlement, which a round's reset lands at once.
    Sequence NewSettlement();

    Ref<BankerLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<ChipFlights> chipFlights = BindSelf();
    Ref<BetControllerBanker> betController = Bind("betController");
    int curDealerSit = banker::House;
    std::vector<Sequence> settlements;
    std::vector<RoutineHandle> tripsHome;
};

} // namespace games
