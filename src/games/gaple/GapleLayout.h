#pragma once

// The places of the Gaple scene that both its tiles and its chips go to, with the dealer chip and the
// lightning that starts from it.

#include "games/gaple/GapleMessages.h"
#include "games/gaple/GapleSeat.h"
#include "games/gaple/Lightning.h"
#include "table/objects/scenery/Dealer.h"

#include <map>

namespace games {

// Counts a movement of tiles in DealInProgress for as long as it lives: in a routine, until the routine ends
// or is stopped.
class DealHold {
public:
    explicit DealHold(int& count) : count(count) { ++count; }
    ~DealHold() { --count; }
    DealHold(const DealHold&) = delete;
    DealHold& operator=(const DealHold&) = delete;

private:
    int& count;
};

class GapleLayout : public Component {
public:
    using Component::Component;

    GapleSeat& Seat(int sitNo) const { return *corners.at(sitNo); }

    void MoveChipDealer(int sitNo) { MoveChipDealerTo(*Seat(sitNo).posDealer); }
    void MoveChipDealerHome() { MoveChipDealerTo(*posDealerHome); }

    // From the dealer chip, for so many seconds.
    static constexpr double ZapSeconds = 2;
    void ZapSeat(int sitNo, double seconds = ZapSeconds);
    void ZapTile(Card& card);
    void ShowLightningPulse(const std::vector<int>& sits);
    void HideLightning() { bolts->HideLightning(); }

    const Ref<Dealer> dealer = Bind("dealer");
    // Above 0 while tiles are shuffled, gathered or dealt.
    int DealInProgress = 0;

private:
    void OnCreated() override;
    void MoveChipDealerTo(const Node& place);

    Ref<Node> posDealerHome = Bind("posDealerHome");
    Ref<Lightning> bolts = Bind("bolts");
    std::map<int, Ref<GapleSeat>> corners;
    Ref<Chip> chipDealer;
};

} // namespace games
