// How the random-tapping test plays Bandar Dadu: three areas of the board and a chip.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::BDadu,
    .place = "Bandar Dadu",
    .turn = 5,
    .seatLures = {"toggleChip2", "area49", "area50", "area45"},
    .moves = {"bet"},
}};

} // namespace
