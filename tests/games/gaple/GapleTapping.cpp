// How the random-tapping test plays Gaple: its tiles and the ends of the chain.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::Gaple,
    .place = "Gaple",
    .turn = 2,
    .seatLures = {"tile", "selectTop", "selectBot"},
    .moves = {"turn"},
}};

} // namespace
