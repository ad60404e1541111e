/*
 * Binds the seats and the dealer chip on creation, then moves that chip and starts the lightning
 * from it.
 */
#include "games/gaple/GapleLayout.h"

#include "table/objects/chips/ChipPooler.h"

namespace games {

namespace {
constexpr double ChipDealerSeconds = 1;
} // namespace

void GapleLayout::OnCreated() {
    // Finds seat1, seat3, seat5 and seat7; Seat() throws for any other number.
    for (const int sitNo : gaple::sitAvailable)
        corners[sitNo] = Ref<GapleSeat>(Bind("seat" + ToText(sitNo)));
    chipDealer = ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, node);
    chipDealer->node.SetPosition(posDealerHome->Position());
}

void GapleLayout::MoveChipDealerTo(const Node& place) {
    // An earlier move is ended first, or two tweens would pull the chip to different places.
    chipDealer->node.KillTweens();
    Animate(chipDealer).Move(place.Position(), ChipDealerSeconds);
}

void GapleLayout::ZapSeat(int sitNo, double seconds) {
    bolts->ShowLightningZap(chipDealer->node, Seat(sitNo).GetPlayer().node, seconds);
}

void GapleLayout::ZapTile(Card& card) {
    bolts->ShowShortZap(chipDealer->node, card.node, ZapSeconds);
}

void GapleLayout::ShowLightningPulse(const std::vector<int>& sits) {
    std::vector<Node*> targets;
    for (const int sitNo : sits)
        targets.push_back(&Seat(sitNo).GetPlayer().node);
    bolts->ShowLightningPulse(chipDealer->node, targets);
}

} // namespace games
