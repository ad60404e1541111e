#include "table/objects/scenery/CameraController.h"

#include "engine/Api.h"
#include "engine/Stage.h"

namespace table::CameraController {

namespace {
constexpr double ShakeStepsPerSecond = 30;
}

void ShakeCamera() {
    // The camera owns its shake, so that it comes to rest even when the scene ends meanwhile.
    engine::SceneNode& camera = engine::Engine::Current().GetStage().Camera();
    // Stepped at thirty a second, half the frame rate: each of its swings still takes three steps, and a
    // jolt of the whole screen redrawn at every frame is the dearest drawing the tables do.
    engine::Animator(camera, &camera).ShakePosition(0.5, 0.4).SetSteps(ShakeStepsPerSecond);
}

} // namespace table::CameraController
