// How the shared harnesses play Tile Guess: a guess each round.

#include "TileGuessGame.h"
#include "TileGuessMessages.h"
#include "support/GameMoves.h"

namespace {

const bool linked = tileguess::Registered();

const support::AddsGameMoves added{{
    .game = tileguess::Game,
    .dealt = &tileguess::wire::Deal,
    .begins = &tileguess::wire::NewRound,
    .taps = {"buttonHigher", "buttonLower"},
    .sends = {{.any = {&tileguess::wire::Pick}, .least = 2}},
}};

} // namespace
