// How the shared harnesses play Hold'em.

#include "protocol/tables/Holdem.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

// Either tap places a bet, a check as action 2 or a call as action 3, which is the message counted
// here.
const support::AddsGameMoves added{{
    .game = EnumGameType::Texas,
    .dealt = &protocol::holdem::Deal,
    .begins = &protocol::holdem::NewHand,
    .taps = {"buttonCheck", "buttonCall"},
    .sends = {{.any = {&protocol::holdem::Bet}, .least = 2}},
    .staked = true,
}};

} // namespace
