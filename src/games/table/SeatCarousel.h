#pragma once

// Seven seats with their bets and tile rows on a ring around the dealer, and the turning of that ring.

#include "games/table/Games.h"
#include "table/objects/chips/PosChip.h"
#include "table/objects/pieces/PosCard.h"
#include "table/objects/seats/PosSit.h"

#include <optional>

namespace games {

class RingSeat : public Component {
public:
    using Component::Component;

    // Its place among PIO::sitAngles, 1 to 7.
    int Slot() const { return Property("slot").toInt(); }
    // Glides to the next slot clockwise (+1) or anticlockwise (-1), passing the dealer by.
    Tween Step(int direction, double seconds);

    const Ref<PosSit> posSit = Bind("posSit");
    const Ref<PosChip> posChip = Bind("posChip");
    const Ref<PosCard> posCard = Bind("posCard");
    const Ref<PosCard> posFold = Bind("posFold");
    const Ref<PosCard> posOpen = Bind("posOpen");
    const Ref<Node> posDealerChip = Bind("posDealerChip");

private:
    void OnCreated() override { posSit->angle = PIO::sitAngles.at(Slot()); }
};

class SeatCarousel : public Component {
public:
    static constexpr int SeatCount = 7;
    // The slot in front of the player, which is also the number of the seat that starts there.
    static constexpr int BottomSlot = 4;

    using Component::Component;

    RingSeat& At(int sit) const { return *ringSeats.at(sit - 1); }
    RingSeat& AtBottom() const { return **std::ranges::find(ringSeats, BottomSlot, &RingSeat::Slot); }
    const std::vector<Ref<RingSeat>>& All() const { return ringSeats; }

    // Turns the ring, a slot at a time, until that seat is at the bottom. A turn that is under way is
    // redirected, and its callback still runs.
    void BringToBottom(int sit, OnCallback onComplete = {});
    // Turns the ring by that many slots, clockwise for a positive count; seven bring every seat round to
    // where it stood. A turn that is under way goes on by that much more once its current step is done.
    void Turn(int steps, OnCallback onComplete = {});
    bool IsTurning() const { return turning; }
    // Once the ring has moved and come to rest.
    core::Signal<> onTurned;

    // The place beside the dealer, which takes no player.
    const Ref<PosSit> posRest = Bind("posRest");

private:
    void Advance();
    int StepsLeft() const;

    std::vector<Ref<RingSeat>> ringSeats = BindAll<RingSeat>("ringSeat");
    // A seat to bring to the bottom, or else a count of steps to go.
    std::optional<int> wantedAtBottom;
    int stepsToGo = 0;
    bool turning = false;
    std::vector<OnCallback> waiting;
};

} // namespace games
