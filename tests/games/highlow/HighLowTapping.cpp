// How the random-tapping test plays High-Low: its choices, as they stand on the panel. A turn comes too
// seldom in a short outing for a move to be asked for.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::HighLow,
    .place = "HighLow",
    .turn = 7,
    .seconds = 45,
    .seatLures = {"optionTap"},
}};

} // namespace
