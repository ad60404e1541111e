#pragma once

// Joins the modules: the list of scenes, and the interfaces through which lower folders call higher ones.

#include "program/Games.h"

namespace program {

inline constexpr auto SplashScene = "SceneSplash";

// Needs the engine.
void WireModules();

} // namespace program
