#pragma once

// The pieces of one place at a banker table, the house's included: where it is, its tile row, its opened
// hand, its bet and where the banker's marker stands for it.

#include "games/table/Games.h"
#include "table/objects/chips/PosChip.h"
#include "table/objects/pieces/PosCard.h"
#include "table/objects/seats/PosSit.h"

namespace games {

class BankerSeat : public Component {
public:
    using Component::Component;

    const Ref<PosSit> place = Bind("posSit");
    const Ref<PosCard> posCard = Bind("posCard");
    const Ref<PosCard> posOpen = Bind("posOpen");
    const Ref<PosChip> posChip = Bind("posChip");
    const Ref<Node> posDealer = Bind("posDealer");
};

} // namespace games
