// How the shared harnesses play QiuQiu.

#include "protocol/tables/QiuQiu.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

// Built at namespace scope, it needs no call from a test. Check and Call share one entry, so
// either counts toward its least of one.
const support::AddsGameMoves added{{
    .game = EnumGameType::QiuQiu,
    .dealt = &protocol::qiuqiu::Deal,
    .begins = &protocol::qiuqiu::NewRound,
    .taps = {"buttonReady", "buttonCheck", "buttonCall", "buttonAllIn"},
    .sends = {{.any = {&protocol::qiuqiu::Check, &protocol::qiuqiu::Call}, .least = 1}},
    .staked = true,
}};

} // namespace
