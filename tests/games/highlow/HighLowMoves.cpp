// How the shared harnesses play High-Low.

#include "protocol/tables/HighLow.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

const support::AddsGameMoves added{{
    .game = EnumGameType::HighLow,
    // The game holds the blinds from the shuffle on; once shown, they are settled, in the table's pot.
    .dealt = &protocol::highlow::Shuffle,
    .begins = &protocol::highlow::Reset,
    .taps = {"optionTap"},
    .sends = {{.any = {&protocol::highlow::Choose}, .least = 2}},
}};

} // namespace
