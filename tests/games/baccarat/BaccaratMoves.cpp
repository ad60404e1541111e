// How the shared harnesses play Baccarat.

#include "protocol/tables/Baccarat.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

// A round begins at Reset and is dealt at FirstTiles; PlaceBet is the one message listed under
// sends, with a least of 2.
const support::AddsGameMoves added{{
    .game = EnumGameType::Baccarat,
    .dealt = &protocol::baccarat::FirstTiles,
    .begins = &protocol::baccarat::Reset,
    .taps = {"tap", "toggleChip1"},
    .sends = {{.any = {&protocol::baccarat::PlaceBet}, .least = 2}},
}};

} // namespace
