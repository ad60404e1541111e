// How the random-tapping test plays Hold'em: its betting buttons.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::Texas,
    .place = "Holdem",
    .turn = 3,
    .seatLures = {"buttonCheck", "buttonCall", "buttonRaise"},
    .moves = {"bet"},
}};

} // namespace
