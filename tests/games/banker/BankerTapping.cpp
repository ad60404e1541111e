// How the random-tapping test plays the two banker tables, in a test of their own: bets and the ready
// button, at a seat rather than a guest's place.

#include "support/GameTapping.h"

namespace {

using app::EnumGameType;

const QStringList seatLures{"btnCheck", "btnBet1", "btnBet2", "btnReady"};
const QStringList moves{"bet", "bopn"};

const support::AddsGameTapping qiu{{
    .game = EnumGameType::BQiu,
    .place = "BQiu",
    .turn = 1,
    .seatLures = seatLures,
    .moves = moves,
    .highestSeat = 7,
    .apart = true,
}};
const support::AddsGameTapping ceme{{
    .game = EnumGameType::BCeme,
    .place = "BCeme",
    .turn = 2,
    .seatLures = seatLures,
    .moves = moves,
    .highestSeat = 7,
    .apart = true,
}};

} // namespace
