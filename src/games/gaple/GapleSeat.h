#pragma once

// Everything on the Gaple table that belongs to one seat.

#include "table/objects/chips/PosChip.h"
#include "table/objects/pieces/PosCard.h"
#include "table/objects/seats/PosSit.h"

namespace games {

using namespace table;

class GapleSeat : public Component {
public:
    using Component::Component;

    Player& GetPlayer() const { return *posSit->player; }

    const Ref<PosSit> posSit = Bind("posSit");
    const Ref<PosCard> posCard = Bind("posCard");
    // The tiles given up by passing, and those left at the end.
    const Ref<PosCard> posFold = Bind("posFold");
    const Ref<PosCard> posOpen = Bind("posOpen");
    const Ref<PosChip> posChip = Bind("posChip");
    const Ref<Node> posDealer = Bind("posDealer");
    const Ref<Node> winnerEffect = Bind("winnerEffect");
};

} // namespace games
