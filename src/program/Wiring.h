#pragma once

// Joins the modules: the list of scenes, and the interfaces through which lower folders call higher ones.

#include "engine/Scenes.h"

namespace program {

inline constexpr auto SplashScene = "SceneSplash";

// Needs the engine.
void WireModules();
// Each game's scenes, which make its tile in the menu playable. The build writes it from the game folders.
void RegisterGames(engine::Scenes& scenes);

} // namespace program
