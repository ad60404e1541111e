// How the shared harnesses play Bandar Dadu.

#include "protocol/tables/BDadu.h"
#include "protocol/tables/Places.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

// The taps are ids of board areas and must match the scene; the sends ask for at least two
// PlaceBet messages.
const support::AddsGameMoves added{{
    .game = EnumGameType::BDadu,
    .dealt = &protocol::places::Betting,
    .begins = &protocol::places::Reset,
    .taps = {"area49", "area50", "area45"},
    .sends = {{.any = {&protocol::bdadu::PlaceBet}, .least = 2}},
    .tutorial = true,
}};

} // namespace
