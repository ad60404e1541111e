#pragma once

// The C++ half of the QML module app.ui.controls.

namespace app {

// Call before the first template that imports the module is loaded.
void RegisterControls();

} // namespace app
