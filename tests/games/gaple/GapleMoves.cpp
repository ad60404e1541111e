// How the shared harnesses play Gaple.

#include "protocol/tables/Gaple.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

// An end is listed beside the tile because a tile that fits both ends sends no Lay until one is
// tapped.
const support::AddsGameMoves added{{
    .game = EnumGameType::Gaple,
    .dealt = &protocol::gaple::Deal,
    .begins = &protocol::gaple::NewRound,
    .taps = {"selectTop", "tile"},
    .sends = {{.any = {&protocol::gaple::Lay}, .least = 4}},
    .staked = true,
}};

} // namespace
