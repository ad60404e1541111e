#pragma once

// Every game that the build has made: each registers its scenes, which make its tile in the menu playable,
// and whatever else it adds to the app, from its own folder.

#include "engine/Scenes.h"

namespace program {

// The build writes it from the game folders.
void RegisterGames(engine::Scenes& scenes);

} // namespace program
