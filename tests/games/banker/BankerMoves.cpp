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
    // Only a VIP who turns the tiles over by hand is asked to be ready here, and then in every round.
    .vipSwitches = {"switchPirit"},
    .sends = {{.any = {&protocol::banker::PlaceBet}, .least = 2},
              {.any = {&protocol::banker::SlowReveal}, .least = 1},
              {.any = {&protocol::banker::ReadyCeme}, .least = 1}},
}};

} // namespace
