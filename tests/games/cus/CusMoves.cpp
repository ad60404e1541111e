// How the shared harnesses play Cus.

#include "protocol/tables/Cus.h"
#include "support/GameMoves.h"

namespace {

using app::EnumGameType;

// Tells the shared harnesses which messages mark a deal and a new round, and which controls and
// messages make a move.
const support::AddsGameMoves added{{
    .game = EnumGameType::Cus,
    .dealt = &protocol::cus::Hand,
    .begins = &protocol::cus::NewRound,
    .taps = {"btnOK", "buttonPlay", "labelButton10", "buttonPass", "labelButton1"},
    .sends = {{.any = {&protocol::cus::Play}, .least = 4}},
}};

} // namespace
