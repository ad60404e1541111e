// How the random-tapping test plays Baccarat: its board and a chip.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::Baccarat,
    .place = "Baccarat",
    .turn = 4,
    .seatLures = {"tap", "toggleChip2"},
    .moves = {"bet"},
}};

} // namespace
