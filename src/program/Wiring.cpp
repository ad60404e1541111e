#include "program/Wiring.h"

#include "app/start/SplashController.h"

namespace program {

void WireModules() {
    engine::Scenes& scenes = engine::SceneManager();
    scenes.Register<app::SplashController>(SplashScene);
}

} // namespace program
