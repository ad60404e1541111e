#pragma once

// The choice between drawing with the graphics card and drawing with the processor.

namespace engine {

// Takes Qt's software renderer where OpenGL is missing, or is only imitated by the processor: the imitation
// redraws the whole window for every change. A choice made in Qt's environment variables stands. Call once
// the application object exists, and before any window does.
void ChooseRenderer();

} // namespace engine
