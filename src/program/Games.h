#pragma once

// Every game that the build has made: each registers its scenes, which make its tile in the menu playable,
// and whatever else it adds to the app, from its own folder. A game that is built apart from the program's
// folders adds its registration instead.

#include "engine/Scenes.h"

namespace program {

using GameRegistration = void (*)(engine::Scenes& scenes);

// Before the program starts. Adding a function again is harmless.
void AddGame(GameRegistration registers);

// The program's own games, then those added.
void RegisterGames(engine::Scenes& scenes);
// The build writes it from the game folders.
void RegisterListedGames(engine::Scenes& scenes);

} // namespace program
