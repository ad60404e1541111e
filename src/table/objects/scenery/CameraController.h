#pragma once

// The table's camera effects. The stage itself keeps the world's width on screen.

namespace table::CameraController {

void ShakeCamera();

} // namespace table::CameraController
