#pragma once

// The pointer and the keys as components see them in their frame hook. A press that a control or a popup
// has taken does not reach the world.

#include "core/Signal.h"
#include "engine/Math.h"

namespace engine {

class SpriteNode;

namespace Input {

// Whether a press began in this frame, or goes on (including the frame in which it began).
bool Pressed();
bool Held();
// In world units.
Vec3 PointerPosition();
// The frontmost active, touchable sprite at a world point.
SpriteNode* HitTest(Vec3 point);

// Whether the key went down in this frame. Escape, the back key, arrives wherever the focus is; other keys
// only while no text field has it.
bool KeyPressed(Qt::Key key);
// Whether the key is down in this frame, wherever the focus is, as for the modifier of a chord.
bool KeyHeld(Qt::Key key);

} // namespace Input

} // namespace engine
