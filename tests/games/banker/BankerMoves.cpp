// How the shared harnesses play the two banker tables: bets, and the ready button.

#include "protocol/tables/Banker.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

const support::AddsGameMoves qiu{{
    .game = EnumGameType::BQiu,
    .dealt = &protocol::banker::BlindQiu,
    .begins = &protocol::banker::NewRound,
    .taps = {"btnReady", "btnBet1", "btnCheck"},
    .sends = {{.any = {&protocol::banker::PlaceBet}, .least = 2},
              {.any = {&protocol::banker::ReadyQiu}, .least = 1}},
}};
const support::AddsGameMoves ceme{{
    .game = EnumGameType::BCeme,
    .dealt = &protocol::banker::BlindCeme,
    .begins = &protocol::banker::NewRound,
    .taps = {"btnReady", "btnBet1", "btnCheck"},
    // Three rounds here may pass without its ready message, so only its bets are counted.
    .sends = {{.any = {&protocol::banker::PlaceBet}, .least = 2}},
}};

} // namespace
