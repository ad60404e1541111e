#pragma once

// The seven seats with their bets and tile rows, and the turning of the ring that they stand on.

#include "games/table/Games.h"
#include "table/objects/chips/PosChip.h"
#include "table/objects/pieces/PosCard.h"
#include "table/objects/seats/PosSit.h"

namespace games {

class QiuQiuSeat : public Component {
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

class QiuQiuRing : public Component {
public:
    // The slot in front of the player, which is also the number of the seat that starts there.
    static constexpr int BottomSlot = 4;

    using Component::Component;

    QiuQiuSeat& At(int sit) const { return *ringSeats.at(sit - 1); }
    QiuQiuSeat& AtBottom() const { return **std::ranges::find(ringSeats, BottomSlot, &QiuQiuSeat::Slot); }
    const std::vector<Ref<QiuQiuSeat>>& All() const { return ringSeats; }

    // Turns the ring, a slot at a time, until that seat is at the bottom. A turn that is under way is
    // redirected, and its callback still runs.
    void BringToBottom(int sit, OnCallback onComplete = {});
    // Once the ring has moved and come to rest.
    core::Signal<> onTurned;

    // The place beside the dealer, which takes no player.
    const Ref<PosSit> posRest = Bind("posRest");

private:
    void Advance();

    std::vector<Ref<QiuQiuSeat>> ringSeats = BindAll<QiuQiuSeat>("ringSeat");
    int wantedAtBottom = BottomSlot;
    bool turning = false;
    std::vector<OnCallback> waiting;
};

} // namespace games
