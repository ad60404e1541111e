#pragma once

// Everything on the Cus table that belongs to one seat.

#include "table/objects/chips/PosChip.h"
#include "table/objects/pieces/PosCardRm.h"
#include "table/objects/seats/PosSit.h"

namespace games::cus {

using namespace table;

class CusSeat : public Component {
public:
    using Component::Component;

    const Ref<PosSit> posSit = Bind("posSit");
    // The seat's cards, face down.
    const Ref<PosCardRm> posCard = Bind("posCard");
    // Those left at the end, face up with their price.
    const Ref<PosCardRm> posOpen = Bind("posOpen");
    const Ref<PosChip> posChip = Bind("posChip");
    const Ref<Node> posDealer = Bind("posDealer");
    const Ref<Node> winnerEffect = Bind("winnerEffect");
};

} // namespace games::cus
