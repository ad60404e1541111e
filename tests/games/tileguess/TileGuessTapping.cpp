// How the random-tapping test plays Tile Guess: its two guesses.

#include "TileGuessGame.h"
#include "TileGuessMessages.h"
#include "support/GameTapping.h"

namespace {

const bool linked = tileguess::Registered();

const support::AddsGameTapping added{{
    .game = tileguess::Game,
    .place = "Tile Guess",
    .turn = 8,
    .seatLures = {"buttonHigher", "buttonLower"},
    .moves = {"pick"},
}};

} // namespace
