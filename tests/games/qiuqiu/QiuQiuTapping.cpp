// How the random-tapping test plays QiuQiu: its betting buttons.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::QiuQiu,
    .place = "QiuQiu",
    .turn = 1,
    .seatLures = {"buttonCheck", "buttonCall", "buttonRaise", "buttonReady"},
    .moves = {"bchk", "bcal", "brai", "ball", "bfol"},
}};

} // namespace
