// How the random-tapping test plays Cus: play, pass and two stakes.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const support::AddsGameTapping added{{
    .game = EnumGameType::Cus,
    .place = "Cus",
    .turn = 6,
    .seatLures = {"buttonPlay", "buttonPass", "labelButton1", "labelButton10"},
    .moves = {"bet"},
}};

} // namespace
