#pragma once

// Everything that a component's author needs, in one include. A folder that is built on the engine brings
// the names into its own namespace with `using namespace engine;`.

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Pool.h"
#include "engine/Scenes.h"
#include "engine/SpriteNode.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
