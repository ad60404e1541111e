#pragma once

// Tile Guess declares its values and hands over its registrations as the program starts (TileGuessGame.cpp).

namespace tileguess {

// True once it has. A harness's file that plays the game calls it, so that the linker keeps the game in.
bool Registered();

} // namespace tileguess
